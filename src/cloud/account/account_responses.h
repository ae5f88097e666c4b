#pragma once

#include <string>

#include "cloud/client/response.h"

namespace KivoCore::KivoCloud {

enum class UserErrorType {
  None,
  Unknown,
  UnknownPleaseContactSupport,
  InvalidEmail,
  InvalidPassword,
  InvalidEmailOrPassword,
  EmailAlreadyExists,
  PasswordTooShort,
  AlreadySignedUp,
  DeviceNotRegistered,
  UserNotFound,
  TooManyAttempts,
};

struct RegisterDeviceResponse : Response {
  explicit RegisterDeviceResponse(const std::string& responseText);

  std::string deviceToken;
};

struct SignupAnonResponse : Response {
  explicit SignupAnonResponse(const std::string& responseText);

  std::string userToken, jwtPassphrase;
};

struct RegisteInstallResponse : Response {
  explicit RegisteInstallResponse(const std::string& responseText);

  bool isDuplicateInstall = false;
};

/// The reply to something that a user typed in.
struct UserResponse : Response {
  UserResponse() = default;

  UserErrorType userErrorType = UserErrorType::None;

 protected:
  using Response::Response;
};

/// One that says "yes" without a token or a key is an `Unknown` error.
struct LoginResponse : UserResponse {
  LoginResponse() = default;
  explicit LoginResponse(const std::string& responseText);

  std::string userToken, userJwtPassphrase;
};

struct SignupLinkResponse : UserResponse {
  SignupLinkResponse() = default;
  explicit SignupLinkResponse(const std::string& responseText);
};

struct SendResetPasswordLinkResponse : UserResponse {
  SendResetPasswordLinkResponse() = default;
  explicit SendResetPasswordLinkResponse(const std::string& responseText);
};

/// Stays `Ok` when the account has no data, or the data is unreadable.
struct GetGameDataResponse : Response {
  explicit GetGameDataResponse(const std::string& responseText);

  std::string gameDataJson;
  bool hasData = false;
};

}  // namespace KivoCore::KivoCloud
