#include "cloud/account/account_responses.h"

#include <map>

#include "core/utils/system_log.h"
#include "core/utils/text.h"
#include "engine/data/json.h"

namespace KivoCore::KivoCloud {
namespace {

using enum UserErrorType;

/// `known` holds the server's error texts that mean something for the operation.
UserErrorType ErrorTypeOf(const Response& response,
                          const std::map<std::string_view, UserErrorType>& known) {
  if (response.IsResultOk()) return None;
  const auto found = known.find(response.error);
  return found == known.end() ? Unknown : found->second;
}

/// Why a reply's "game_data" is of no use, or null.
const char* FlawOfGameData(const engine::Json& data) {
  const auto value = data.find("game_data");
  if (value == data.end()) return "Key doesn't exist";
  if (!value->is_string()) return "gameDataObject is not a string";
  return value->get_ref<const std::string&>().empty() ? "gameDataString is null or empty" : nullptr;
}

}  // namespace

RegisterDeviceResponse::RegisterDeviceResponse(const std::string& responseText)
    : Response(responseText, typeid(RegisterDeviceResponse)) {
  if (IsResultOk()) deviceToken = GetStringFromData("device_token", true);
}

SignupAnonResponse::SignupAnonResponse(const std::string& responseText)
    : Response(responseText, typeid(SignupAnonResponse)) {
  if (!IsResultOk()) return;
  userToken = GetStringFromData("user_token", true);
  jwtPassphrase = GetStringFromData("jwt_passphrase", true);
}

RegisteInstallResponse::RegisteInstallResponse(const std::string& responseText)
    : Response(responseText, typeid(RegisteInstallResponse)),
      isDuplicateInstall(!IsResultOk() && error == "Duplicate install") {}

LoginResponse::LoginResponse(const std::string& responseText)
    : UserResponse(responseText, typeid(LoginResponse)) {
  userErrorType = ErrorTypeOf(*this, {{"Invalid Email", InvalidEmail},
                                      {"Invalid Password", InvalidPassword},
                                      {"Too many login attempts", TooManyAttempts},
                                      {"Invalid email or password", InvalidEmailOrPassword}});
  if (!IsResultOk()) return;
  userToken = GetStringFromData("user_token", true);
  userJwtPassphrase = GetStringFromData("jwt_passphrase", true);
  if (userToken.empty() || userJwtPassphrase.empty()) {
    resultType = ResultType::Error;
    userErrorType = Unknown;
  }
}

SignupLinkResponse::SignupLinkResponse(const std::string& responseText)
    : UserResponse(responseText, typeid(SignupLinkResponse)) {
  userErrorType = ErrorTypeOf(*this, {{"Invalid Email", InvalidEmail},
                                      {"Invalid Password", InvalidPassword},
                                      {"Email already exists", EmailAlreadyExists}});
}

SendResetPasswordLinkResponse::SendResetPasswordLinkResponse(const std::string& responseText)
    : UserResponse(responseText, typeid(SendResetPasswordLinkResponse)) {
  userErrorType =
      ErrorTypeOf(*this, {{"Invalid Email", InvalidEmail},
                          {"Invalid forgot password email", UnknownPleaseContactSupport},
                          {"Failed to send email, please try again later or contact support #1",
                           UnknownPleaseContactSupport},
                          {"Failed to send email, please try again later or contact support #2",
                           UnknownPleaseContactSupport}});
}

GetGameDataResponse::GetGameDataResponse(const std::string& responseText)
    : Response(responseText, typeid(GetGameDataResponse)) {
  if (!IsResultOk()) return;
  if (const char* flaw = FlawOfGameData(*data)) {
    Utils::SystemLogError(fmt::format("Failed to get game_data ({})", flaw));
    return;
  }
  const std::string base64 = GetStringFromData("game_data", true);
  if (base64 == "NO_DATA") return;
  gameDataJson = Utils::ConvertBase64StringToString(base64);
  hasData = !gameDataJson.empty();
  if (hasData) return;
  Utils::SystemLogError(
      fmt::format("gameDataString is null or empty after Base64String to String conversion! "
                  "gameDataBase64String[{}]",
                  base64));
}

}  // namespace KivoCore::KivoCloud
