#pragma once

#include <string>

#include "cloud/account/account_responses.h"
#include "core/keys/keychain_manager.h"
#include "engine/base/event.h"

namespace KivoCore::KivoCloud {

/// The app's identity towards the cloud. It lives in the key store, so on Android the maker's apps
/// on one device share it. Passwords are never stored.
class User {
 public:
  enum class SyncType { Login = 2, Init = 3, Link = 4 };
  enum class UserSignState { ANON = 1, SIGNED = 2 };
  static constexpr int MINIMUM_PASSWORD_LENGTH = 6;

  /// After every initialisation, however it went, and after a login or a sign-up.
  static inline engine::Event<SyncType> OnSyncAction;

  /// Registers the device, an anonymous account and this install, each only when it is missing.
  static void InitIfNeeded();
  static bool IsInitInProgress() { return _isInitInProgress; }
  /// The identity is complete, and nothing is changing it.
  static bool CanUseCloud();
  /// Forgets the account, and starts a new anonymous one.
  static void Logout();

  // Empty when there is none.
  static std::string GetDeviceToken();
  static std::string GetUserToken();
  static std::string GetUserJwtPassphrase();
  static bool HasDeviceToken() { return !GetDeviceToken().empty(); }
  static bool HasUserToken() { return !GetUserToken().empty(); }
  static bool HasUserJwtPassPhrase() { return !GetUserJwtPassphrase().empty(); }

  static bool IsAnonUser();
  static bool IsSignedUser();
  static bool IsInstallRegistered();
  /// New on every call, but for its first 21 characters, which stay the device's.
  static std::string GetUserUUID();

  // The first thing that speaks against sending, or `None`.
  static UserErrorType CanLoginWithInfo(const std::string& email, const std::string& password);
  static UserErrorType CanSignUpLinkWithInfo(const std::string& email, const std::string& password);
  static UserErrorType CanSendResetPasswordLinkWithInfo(const std::string& email);
  static bool IsValidEmail(std::string_view email);

  // What successful replies change. Those that give a result tell whether it was stored; when it
  // was not, nothing of it was.
  static void SetDeviceToken(const std::string& deviceToken);
  static void OnRegisteredInstall();
  static bool OnSignedUpAnon(const SignupAnonResponse& response);
  static bool OnLogin(const LoginResponse& response, const std::string& email);
  static bool OnSignupLink(const std::string& email);

 private:
  static void OnInitLoop();
  /// With `more` of the same account, in one write.
  static bool SaveUserCredentials(const std::string& userToken,
                                  const std::string& userJwtPassphrase, bool isAnon,
                                  KeychainManager::Changes more = {});

  static inline bool _isInitInProgress = false;
  /// The steps of the running initialisation.
  static inline int _initSafeCounter = 0;
};

}  // namespace KivoCore::KivoCloud
