#include "cloud/account/user.h"

#include "cloud/client/kivo_cloud_manager.h"
#include "core/keys/android_keycain_manager.h"
#include "core/keys/keychain_manager.h"
#include "core/utils/loading.h"
#include "core/utils/platform.h"
#include "core/utils/text.h"
#include "core/utils/timers.h"
#include "device/device.h"
#include "engine/data/crypto.h"
#include "engine/ui/text/utf8.h"

namespace KivoCore::KivoCloud {
namespace {

using enum UserErrorType;

namespace Keys {
constexpr const char* DEVICE_TOKEN = "device_token";
constexpr const char* USER_TOKEN = "user_token";
constexpr const char* USER_JWT_PASSPHRASE = "user_jwt_passphrase";
constexpr const char* USER_SIGN_STATE = "user_sign_state";
constexpr const char* EMAIL = "email";
/// Never written here, but an older app on the device may have.
constexpr const char* PASSWORD = "password";
constexpr const char* DEVICE_TOEKN_SALT = "device_token_salt";
}  // namespace Keys

constexpr int kMostInitSteps = 5;
constexpr float kKeyStorePoll = 0.3f;  // seconds
constexpr int kSaltHalfLength = 10;

bool IsKeyStoreReady() {
  return !Utils::IsAndroidBuild() || AndroidKeycainManager::Instance->IsReady();
}

/// Differs for each app, while the device token is shared. Empty without that token.
std::string InstallKey() {
  if (!User::HasDeviceToken()) return "";
  const std::string& package = device::Current().system->App().package;
  return "is_installed_" + Utils::CalculateSHA1(User::GetDeviceToken() + "_" + package);
}

bool HasSignState(User::UserSignState state) {
  return KeychainManager::GetInt(Keys::USER_SIGN_STATE) == static_cast<int>(state);
}

std::string SignStateText(User::UserSignState state) {
  return std::to_string(static_cast<int>(state));
}

/// Logs a value that a reply should have brought.
bool IsGiven(const std::string& value, std::string_view name) {
  if (value.empty()) Utils::SystemLogError(fmt::format("{} is null or empty!", name));
  return !value.empty();
}

/// The piece after the first separator, up to the next one, when both it and what comes before say
/// something.
std::optional<std::string_view> SecondOfTwoWords(std::string_view text, char separator) {
  const size_t cut = text.find(separator);
  if (cut == std::string_view::npos) return std::nullopt;
  std::string_view second = text.substr(cut + 1);
  second = second.substr(0, second.find(separator));
  if (Utils::Trimmed(text.substr(0, cut)).empty() || Utils::Trimmed(second).empty())
    return std::nullopt;
  return second;
}

}  // namespace

void User::InitIfNeeded() {
  if (!std::exchange(_isInitInProgress, true)) OnInitLoop();
}

void User::OnInitLoop() {
  if (!IsKeyStoreReady()) {
    Utils::SetTimer(*AndroidKeycainManager::Instance, kKeyStorePoll, OnInitLoop);
    return;
  }
  KivoCloudManager& cloud = *KivoCloudManager::Instance;
  const auto next_step = [](const Response&) { OnInitLoop(); };
  if (_initSafeCounter++ >= kMostInitSteps) {
    Utils::SystemLogError("_initSafeCounter reached max value!");
  } else if (!HasDeviceToken()) {
    return cloud.CreateNewDeviceAndUseIt(next_step);
  } else if (!HasUserToken() || !HasUserJwtPassPhrase()) {
    return cloud.CreateNewUserAndUseIt(next_step);
  } else if (!IsInstallRegistered()) {
    return cloud.RegisterInstall(next_step);
  }
  _isInitInProgress = false;
  _initSafeCounter = 0;
  OnSyncAction.Raise(SyncType::Init);
}

bool User::CanUseCloud() {
  return !IsInitInProgress() && IsKeyStoreReady() && HasUserJwtPassPhrase() && HasUserToken() &&
         HasDeviceToken();
}

void User::Logout() {
  KeychainManager::Changes forgotten;
  for (const char* key : {Keys::EMAIL, Keys::PASSWORD, Keys::USER_TOKEN, Keys::USER_JWT_PASSPHRASE,
                          Keys::USER_SIGN_STATE}) {
    forgotten.emplace(key, std::nullopt);
  }
  KeychainManager::ChangeTogether(forgotten);
  InitIfNeeded();
}

std::string User::GetDeviceToken() { return KeychainManager::GetString(Keys::DEVICE_TOKEN); }

std::string User::GetUserToken() { return KeychainManager::GetString(Keys::USER_TOKEN); }

std::string User::GetUserJwtPassphrase() {
  return KeychainManager::GetString(Keys::USER_JWT_PASSPHRASE);
}

bool User::IsAnonUser() { return HasSignState(UserSignState::ANON); }

bool User::IsSignedUser() { return HasSignState(UserSignState::SIGNED); }

bool User::IsInstallRegistered() {
  const std::string key = InstallKey();
  return !key.empty() && KeychainManager::GetString(key) == "1";
}

std::string User::GetUserUUID() {
  std::string salt = KeychainManager::GetString(Keys::DEVICE_TOEKN_SALT);
  if (salt.empty()) {
    salt = Utils::GenerateRandomString(2 * kSaltHalfLength).insert(kSaltHalfLength, "-");
    KeychainManager::SetString(Keys::DEVICE_TOEKN_SALT, salt);
  }
  return salt + "-" + engine::Crypto::NewGuid();
}

UserErrorType User::CanLoginWithInfo(const std::string& email, const std::string& password) {
  if (email.empty()) return InvalidEmail;
  if (password.empty()) return InvalidPassword;
  if (!HasDeviceToken()) return DeviceNotRegistered;
  if (IsSignedUser()) return AlreadySignedUp;
  return IsValidEmail(email) ? None : InvalidEmail;
}

UserErrorType User::CanSignUpLinkWithInfo(const std::string& email, const std::string& password) {
  if (std::ssize(engine::Utf8::Decode(password)) < MINIMUM_PASSWORD_LENGTH) return PasswordTooShort;
  return CanLoginWithInfo(email, password);
}

UserErrorType User::CanSendResetPasswordLinkWithInfo(const std::string& email) {
  if (email.empty()) return InvalidEmail;
  if (!HasDeviceToken()) return DeviceNotRegistered;
  if (!HasUserToken()) return UserNotFound;
  if (IsSignedUser()) return AlreadySignedUp;
  return IsValidEmail(email) ? None : InvalidEmail;
}

bool User::IsValidEmail(std::string_view email) {
  const auto domain = SecondOfTwoWords(email, '@');
  return domain && SecondOfTwoWords(*domain, '.');
}

void User::SetDeviceToken(const std::string& deviceToken) {
  if (IsGiven(deviceToken, "deviceToken")) {
    KeychainManager::SetString(Keys::DEVICE_TOKEN, deviceToken);
  }
}

void User::OnRegisteredInstall() {
  if (const std::string key = InstallKey(); !key.empty()) KeychainManager::SetInt(key, 1);
}

bool User::OnSignedUpAnon(const SignupAnonResponse& response) {
  return SaveUserCredentials(response.userToken, response.jwtPassphrase, true);
}

bool User::OnLogin(const LoginResponse& response, const std::string& email) {
  if (!SaveUserCredentials(response.userToken, response.userJwtPassphrase, false,
                           {{Keys::EMAIL, email}})) {
    return false;
  }
  OnSyncAction.Raise(SyncType::Login);
  return true;
}

bool User::OnSignupLink(const std::string& email) {
  if (!KeychainManager::ChangeTogether(
          {{Keys::EMAIL, email}, {Keys::USER_SIGN_STATE, SignStateText(UserSignState::SIGNED)}})) {
    return false;
  }
  OnSyncAction.Raise(SyncType::Link);
  return true;
}

bool User::SaveUserCredentials(const std::string& userToken, const std::string& userJwtPassphrase,
                               bool isAnon, KeychainManager::Changes more) {
  Utils::SystemLog("SaveUserCredentials");
  if (!IsGiven(userToken, "userToken") || !IsGiven(userJwtPassphrase, "userJwtPassphrase"))
    return false;
  // A token is of no use with another account's key.
  more.insert_or_assign(Keys::USER_TOKEN, userToken);
  more.insert_or_assign(Keys::USER_JWT_PASSPHRASE, userJwtPassphrase);
  more.insert_or_assign(Keys::USER_SIGN_STATE,
                        SignStateText(isAnon ? UserSignState::ANON : UserSignState::SIGNED));
  return KeychainManager::ChangeTogether(more);
}

}  // namespace KivoCore::KivoCloud
