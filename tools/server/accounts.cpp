/*
 * Answers the operations on devices and accounts: registration, anonymous signup, linking an
 * email, login and saved game data. The handlers rely on the signer named in the table at the end,
 * as the device or account it stands for is looked up before they run, and they use those pointers
 * unchecked. A client therefore registers a device first, gets an account with it, and only then
 * links an email or stores data. Handlers change the records in place and throw a Refusal to turn
 * a call down.
 */
#include "server/accounts.h"

#include <openssl/evp.h>

#include <algorithm>
#include <ctime>

#include "engine/base/names.h"
#include "engine/data/crypto.h"
#include "engine/data/json.h"

namespace server {
using namespace engine;
namespace {

constexpr size_t kSecretBytes = 16, kShortestPassword = 6;
constexpr int kHashRounds = 100'000;
constexpr size_t kLoginAttempts = 5;
constexpr int64_t kLoginPause = 60;  // seconds

std::string NewSecret() { return Crypto::Hex(Crypto::RandomBytes(kSecretBytes)); }

// The salt goes in as its hex text, not decoded. The number of rounds is not stored with the hash,
// so changing it would make the existing passwords fail.
std::string PasswordHash(const std::string& password, const std::string& salt) {
  std::string hash(Crypto::kKeyBytes, '\0');
  if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                         reinterpret_cast<const unsigned char*>(salt.data()),
                         static_cast<int>(salt.size()), kHashRounds, EVP_sha256(),
                         static_cast<int>(hash.size()),
                         reinterpret_cast<unsigned char*>(hash.data()))) {
    throw std::runtime_error("a password could not be hashed");
  }
  return Crypto::Hex(hash);
}

Json Credentials(const std::string& token, const Account& account) {
  return {{"user_token", token}, {"jwt_passphrase", account.key}};
}

Json RegisterDevice(Call& call) {
  const std::string token = NewSecret();
  // The app counts as installed from here on, so a `register_install` for the same one is refused
  // as a duplicate.
  call.records.devices[token].installs = {call.Text("bundle_id")};
  return {{"device_token", token}};
}

Json RegisterInstall(Call& call) {
  std::vector<std::string>& installs = call.device->installs;
  const std::string app = call.Text("bundle_id");
  if (std::ranges::count(installs, app) > 0) throw Refusal("Duplicate install");
  installs.push_back(app);
  return {};
}

Json SignupAnon(Call& call) {
  const std::string token = NewSecret();
  return Credentials(token, call.records.accounts[token] = {.key = NewSecret()});
}

Json SignupLink(Call& call) {
  const std::string email = RequireEmail(call), password = call.Text("password");
  if (password.size() < kShortestPassword) throw Refusal("Invalid Password");
  // All checks come before the first write, because the records are saved even after a refusal.
  // The account keeps its token and key, and with them its game data.
  if (TokenOfEmail(call.records, email)) throw Refusal("Email already exists");
  Account& account = *call.account;
  if (!account.email.empty()) throw Refusal("Already signed up");
  account.salt = NewSecret();
  account.password_hash = PasswordHash(password, account.salt);
  account.email = email;
  return {};
}

Json Login(Call& call) {
  const int64_t now = std::time(nullptr);
  std::vector<int64_t>& failures = call.device->failed_logins;
  // Failures leave the list after 60 seconds: one at second 100 still counts at 159 and is gone at
  // 160.
  std::erase_if(failures, [&](int64_t time) { return now - time >= kLoginPause; });
  // With five recent failures even the right password is refused. Such a refusal is not added to
  // the list, so trying on does not lengthen the pause.
  if (failures.size() >= kLoginAttempts) throw Refusal("Too many login attempts");

  if (const auto token = TokenOfEmail(call.records, RequireEmail(call))) {
    const Account& account = call.records.accounts.at(*token);
    const std::string hash = PasswordHash(call.Text("password"), account.salt);
    if (Crypto::SameSecret(hash, account.password_hash)) return Credentials(*token, account);
  }
  // An unknown address and a wrong password both end here with one message, which does not tell
  // them apart. A malformed address has already thrown and is not counted.
  failures.push_back(now);
  throw Refusal("Invalid email or password");
}

Json SetGameData(Call& call) {
  call.account->game_data[call.Text("game_data_version")] = call.Text("game_data");
  return {};
}

Json GetGameData(Call& call) {
  const auto found = call.account->game_data.find(call.Text("game_data_version"));
  return {{"game_data", found == call.account->game_data.end() ? "NO_DATA" : found->second}};
}

const Operations kOperations{
    {"register_device", Signer::Anyone, RegisterDevice},
    {"register_install", Signer::Device, RegisterInstall},
    {"signup_anon", Signer::Device, SignupAnon},
    {"login", Signer::Device, Login},
    {"signup_link", Signer::Account, SignupLink},
    {"set_game_data", Signer::Account, SetGameData},
    {"get_game_data", Signer::Account, GetGameData},
};

}  // namespace

std::string RequireEmail(const Call& call) {
  std::string email = call.Text("email");
  const size_t at = email.find('@');
  if (at == 0 || at == std::string::npos || email.find('.', at) == std::string::npos ||
      email.find_first_of(" \t\r\n") != std::string::npos) {
    throw Refusal("Invalid Email");
  }
  return email;
}

// Anonymous accounts have an empty email, so an empty address would match one of them. Callers
// pass the address through RequireEmail first.
std::optional<std::string> TokenOfEmail(const Records& records, const std::string& email) {
  for (const auto& [token, account] : records.accounts) {
    if (EqualIgnoringCase(account.email, email)) return token;
  }
  return std::nullopt;
}

}  // namespace server
