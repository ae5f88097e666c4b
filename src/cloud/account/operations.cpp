// The cloud client's operations for the account: what each sends, and what its reply changes.

#include "cloud/account/user.h"
#include "cloud/client/kivo_cloud_manager.h"
#include "cloud/client/library_source.h"
#include "core/settings/settings_manager.h"
#include "core/utils/system_log.h"
#include "core/utils/text.h"
#include "device/device.h"
#include "engine/data/json.h"
#include "shell/localization/localization_info.h"

namespace KivoCore::KivoCloud {
using engine::Json;
namespace {

template <class Reply>
using Callback = KivoCloudManager::Callback<Reply>;

/// Whose key signs an operation. Each adds a token to those of the one before.
enum class Signer { Public, Device, Account };

/// Applies a reply to what is stored. It may turn the reply into a failure.
template <class Reply>
using Effect = std::function<void(Reply&)>;

/// Sends, reads and logs the reply, lets `effect` apply it, and then the caller see it.
template <class Reply>
void Send(KivoCloudManager& cloud, const char* op, Signer signer, Json data,
          Callback<Reply> onResponse, std::type_identity_t<Effect<Reply>> effect = {}) {
  std::optional<std::string> key;
  if (signer == Signer::Public) key = cloud.Settings().PUBLIC_JWT_PASSPHRASE;
  if (signer == Signer::Device) key = cloud.Settings().DEVICE_JWT_PASSPHRASE;
  const auto read = [=](const std::string& text) {
    Reply reply(text);
    reply.Log();
    if (effect) effect(reply);
    onResponse(reply);
  };
  cloud.SendOperation(op, std::move(data), read, key, signer != Signer::Public,
                      signer == Signer::Account);
}

/// Answers in the server's place when a check of the user's input found a fault.
template <class Reply>
bool RefuseLocally(UserErrorType fault, const Callback<Reply>& onResponse) {
  if (fault == UserErrorType::None) return false;
  Reply reply;
  reply.resultType = Response::ResultType::Error;
  reply.isLocalResponse = true;
  reply.userErrorType = fault;
  onResponse(reply);
  return true;
}

/// What the server granted is lost when it can't be stored, and the user is told.
void FailUnlessStored(bool stored, UserResponse& reply, const char* op) {
  if (stored) return;
  Utils::SystemLogError(fmt::format("op[{}] succeeded, but the account could not be stored", op));
  reply.resultType = Response::ResultType::Error;
  reply.userErrorType = UserErrorType::Unknown;
}

Json FillDataWithPlatformData() {
  const device::Hardware hardware = device::Current().system->Describe();
  const auto [language, country] = LocalizationInfo::GetLanguageCodeAndCountryCode();
  return {{"model", hardware.model},
          {"name", hardware.name},
          {"systemName", hardware.operating_system},
          {"systemVersion", "None"},
          {"identifierForVendor", User::GetUserUUID()},
          {"deviceModel", hardware.model},
          {"deviceGeneration", "None"},
          {"isSimulator", "0"},
          {"systemLanguage", language + "-" + country},
          {"countryName", country}};
}

std::vector<int> InstalledGames() {
  return LibrarySource::Current ? LibrarySource::Current->GetInstalledGames() : std::vector<int>();
}

Json GameDataVersion() {
  return {{"game_data_version", SettingsManager::instance->ExtraSettings().gameDataVersion}};
}

}  // namespace

void KivoCloudManager::CreateNewDeviceAndUseIt(Callback<RegisterDeviceResponse> onResponse) {
  Send(*this, "register_device", Signer::Public, FillDataWithPlatformData(), onResponse,
       [](const auto& reply) {
         if (reply.deviceToken.empty()) return;
         User::SetDeviceToken(reply.deviceToken);
         User::OnRegisteredInstall();
       });
}

void KivoCloudManager::CreateNewUserAndUseIt(Callback<SignupAnonResponse> onResponse) {
  Send(*this, "signup_anon", Signer::Device, Json::object(), onResponse, [](const auto& reply) {
    if (reply.IsResultOk()) User::OnSignedUpAnon(reply);
  });
}

void KivoCloudManager::RegisterInstall(Callback<RegisteInstallResponse> onResponse) {
  Send(*this, "register_install", Signer::Device, Json::object(), onResponse,
       [](const auto& reply) {
         if (reply.IsResultOk() || reply.isDuplicateInstall) User::OnRegisteredInstall();
       });
}

void KivoCloudManager::Login(const std::string& email, const std::string& password,
                             Callback<LoginResponse> onResponse) {
  if (RefuseLocally(User::CanLoginWithInfo(email, password), onResponse)) return;
  Send(*this, "login", Signer::Device, {{"email", email}, {"password", password}}, onResponse,
       [email](auto& reply) {
         if (reply.IsResultOk()) FailUnlessStored(User::OnLogin(reply, email), reply, "login");
       });
}

void KivoCloudManager::SignupLink(const std::string& email, const std::string& password,
                                  Callback<SignupLinkResponse> onResponse) {
  if (RefuseLocally(User::CanSignUpLinkWithInfo(email, password), onResponse)) return;
  Send(*this, "signup_link", Signer::Account, {{"email", email}, {"password", password}},
       onResponse, [email](auto& reply) {
         if (reply.IsResultOk()) FailUnlessStored(User::OnSignupLink(email), reply, "signup_link");
       });
}

void KivoCloudManager::SendResetPasswordLink(const std::string& email,
                                             Callback<SendResetPasswordLinkResponse> onResponse) {
  if (RefuseLocally(User::CanSendResetPasswordLinkWithInfo(email), onResponse)) return;
  Send(*this, "send_reset_password_link", Signer::Account, {{"email", email}}, onResponse);
}

void KivoCloudManager::SendManageDevicesEmail(Callback<Response> onResponse) {
  Send(*this, "send_manage_devices_email", Signer::Account, Json::object(), onResponse);
}

void KivoCloudManager::SubscribeToNewsletter(const std::string& email,
                                             Callback<Response> onResponse) {
  Send(*this, "subscribe_to_newsletter", Signer::Account, {{"email", email}}, onResponse);
}

void KivoCloudManager::SendFeedbackEmail(const std::string& name, const std::string& email,
                                         const std::string& message,
                                         Callback<Response> onResponse) {
  Send(*this, "send_feedback_email", Signer::Account,
       {{"feedback_name", name},
        {"feedback_email", email},
        {"feedback_message", message},
        {"installed_games", InstalledGames()}},
       onResponse);
}

void KivoCloudManager::SendContactUsEmail(const std::string& name, const std::string& email,
                                          const std::string& topic, const std::string& message,
                                          Callback<Response> onResponse) {
  Send(*this, "send_contactus_email", Signer::Account,
       {{"contactus_name", name},
        {"contactus_email", email},
        {"contactus_topic", topic},
        {"contactus_message", message},
        {"installed_games", InstalledGames()}},
       onResponse);
}

void KivoCloudManager::SetGameData(const std::string& gameDataJson, Callback<Response> onResponse) {
  if (gameDataJson.empty()) {
    Utils::SystemLogError("gameDataJson is null or empty!");
    onResponse(Response::GetFailureResponse(true));
    return;
  }
  Json data = GameDataVersion();
  data["game_data"] = Utils::ConvertStringToBase64String(gameDataJson);
  Send(*this, "set_game_data", Signer::Account, std::move(data), onResponse);
}

void KivoCloudManager::GetGameData(Callback<GetGameDataResponse> onResponse) {
  Send(*this, "get_game_data", Signer::Account, GameDataVersion(), onResponse);
}

}  // namespace KivoCore::KivoCloud
