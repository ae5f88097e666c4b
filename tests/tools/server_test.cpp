/*
 * Speaks to the development server over HTTP, and checks its keys, its refusals and what it keeps
 * on disk. Post sends a finished token, Call signs data with a key, and SignUp makes the calls
 * that lead to an account. The tokens that SignUp collects go along with later calls, so these
 * speak for whoever signed up last.
 */
#include <httplib.h>

#include "cloud/client/jwt_service.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "support/test_server.h"

namespace {

using engine::Json;
using KivoCore::JWTService::GenerateToken;

class DevelopmentServer : public testing::Test {
 protected:
  Json Post(const std::string& op, const std::string& token) {
    const auto reply =
        httplib::Client(server->Url()).Post("/api.php?op=" + op, httplib::Params{{"jwt", token}});
    return reply ? engine::ParseJson(reply->body).at("data") : Json();
  }
  /// With the tokens that it was given so far.
  Json Call(const std::string& op, const std::string& key, Json data = Json::object()) {
    // The collected tokens win over members of the same name in the data.
    data.update(tokens);
    return Post(op, GenerateToken(data.dump(), key));
  }
  /// Gives the account's key.
  std::string SignUp(const Json& credentials) {
    // The key changes on the way: the public one registers the device, the device's opens the
    // account, and the account's own links the credentials.
    tokens["device_token"] = Call("register_device", "public").at("device_token");
    const Json account = Call("signup_anon", "device");
    tokens["user_token"] = account.at("user_token");
    EXPECT_EQ(Call("signup_link", account.at("jwt_passphrase"), credentials).at("result"), "1");
    return account.at("jwt_passphrase");
  }

  // Both passwords are the same, so without a salt their hashes would be equal too.
  const Json ann = {{"email", "ann@example.com"}, {"password", "tulip-42"}};
  const Json bob = {{"email", "bob@example.com"}, {"password", "tulip-42"}};
  drive::TemporaryFolder device;
  const server::Options options = server::Options::ForGame(
      device.Path(), {{"PUBLIC_JWT_PASSPHRASE", "public"}, {"DEVICE_JWT_PASSPHRASE", "device"}});
  std::optional<support::TestServer> server{options};
  Json tokens = Json::object();
};

TEST_F(DevelopmentServer, TakesEachOperationWithItsOwnKeyOnly) {
  // Ann comes last, so the tokens are hers, and Bob's key is a real one that belongs to another
  // account.
  const std::string strangers = SignUp(bob), own = SignUp(ann);
  const std::map<std::string, std::string> keys = {
      {"register_device", "public"}, {"register_install", "device"},
      {"signup_anon", "device"},     {"login", "device"},
      {"signup_link", own},          {"send_reset_password_link", own},
      {"send_feedback_email", own},  {"send_manage_devices_email", own},
      {"send_contactus_email", own}, {"subscribe_to_newsletter", own},
      {"set_game_data", own},        {"get_game_data", own}};
  for (const auto& [op, right] : keys) {
    for (const std::string& key : std::vector<std::string>{"public", "device", own, strangers}) {
      // Of these 48 calls, 12 have the right key. They may fail for another reason, but not for
      // the signature.
      EXPECT_EQ(Call(op, key, ann).value("error", "") == "Invalid signature", key != right) << op;
    }
  }
  // Counted after the refused calls, so a mail sent by one of them would show.
  EXPECT_EQ(server->Outbox().size(), 5);

  for (const char* token : {"", "a.b", "e30.!.x", "e30.W10.", "e30.e30.", "...."}) {
    EXPECT_EQ(Post("register_device", token).at("result"), "0") << token;
  }
  EXPECT_EQ(Call("drop_tables", own).at("error"), "Unknown operation");
  // The key is still right, so the refusal comes from the device token alone.
  tokens["device_token"] = "guessed";
  EXPECT_EQ(Call("get_game_data", own).at("error"), "Unknown device");
}

TEST_F(DevelopmentServer, KeepsSaltedAccountsAndItsPortAcrossRuns) {
  SignUp(bob);
  const std::string key = SignUp(ann), url = server->Url();
  // The first server still holds its port, so a second one on the same folder has to take another.
  EXPECT_NE(support::TestServer(options).Url(), url);
  // emplace destroys the old server before it starts the new one, which frees the port. The
  // address is copied because it would go with its server.
  const std::string last_url = server.emplace(options).Url();
  EXPECT_EQ(server.emplace(options).Url(), last_url);
  EXPECT_EQ(Call("login", "device", ann).at("jwt_passphrase"), key);

  const auto file = options.Folder() / "accounts.json";
  const Json accounts = engine::ReadJsonFile(file).at("accounts");
  EXPECT_NE(accounts.front().at("password_hash"), accounts.back().at("password_hash"));

  // The attempts name another address, yet they block Ann's right password as well.
  for (int i = 0; i < 5; ++i) Call("login", "device", {{"email", "eve@example.com"}});
  EXPECT_EQ(Call("login", "device", ann).at("error"), "Too many login attempts");

  // A file that breaks off in the middle must keep neither the server from starting nor Ann from
  // signing up again.
  engine::Files::Write(file, "{\"accounts\":");
  server.emplace(options);
  SignUp(ann);
}

}  // namespace
