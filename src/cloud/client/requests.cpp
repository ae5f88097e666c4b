// The cloud client's channel: the envelope, its signature and the transfer.

#include "cloud/account/user.h"
#include "cloud/client/jwt_service.h"
#include "cloud/client/kivo_cloud_manager.h"
#include "cloud/client/library_source.h"
#include "core/settings/settings_manager.h"
#include "core/utils/platform.h"
#include "core/utils/system_log.h"
#include "device/device.h"
#include "engine/data/json.h"
#include "engine/net/http.h"

namespace KivoCore::KivoCloud {
using namespace engine;
namespace {

/// A longer token travels in a multipart form.
constexpr size_t kLongestPlainToken = 10000;

void AddCommonFields(Json& data) {
  const GameSettings& game = SettingsManager::instance->MainSettings();
  data["game_id"] = game.gameId;
  data["bundle_id"] = Utils::IsIOS() ? device::Current().system->App().package : game.iosIdentifier;
  data["build_number"] = game.bundleVersionCode;
  data["cms_version"] = KivoCloudManager::CMS_VERSION;
  data["creative_version"] = KivoCloudManager::CREATIVE_VERSION;
  data["kivocore_version"] = KivoCloudManager::KIVOCORE_VERSION;
  data["platform"] = Utils::GetPlatformNameForKivoCloud();
  data["version"] = game.version;
  data["gameVersion"] = game.version;
  const LibrarySource* library = LibrarySource::Current;
  if (const auto published = library ? library->PublishTimestamp() : std::nullopt) {
    data["library_publish_timestamp"] = *published;
  }
}

}  // namespace

std::string KivoCloudManager::GetHost() const {
  switch (Env()) {
    case EnvType::LocalHost:
      return _settings.localHostUrl;
    case EnvType::Dev:
      return _settings.devUrl;
    case EnvType::Prod:
      return _settings.prodUrl;
    case EnvType::Staging:
      return _settings.stagingUrl;
  }
  Utils::SystemLogError("No case found for " + EnumName(Env()));
  return "";
}

void KivoCloudManager::SendOperation(const std::string& op, Json data,
                                     Callback<std::string> onResponse,
                                     const std::optional<std::string>& jwtPassphrase,
                                     bool useExistingDeviceToken, bool useExistingUserToken,
                                     bool shouldLog) {
  const auto refuse = [&](const char* reason) {
    Utils::SystemLogError(reason);
    onResponse("");
  };
  if (!data.is_object()) return refuse("data is null!");
  if (useExistingDeviceToken) {
    if (!User::HasDeviceToken()) return refuse("No device token found!");
    data["device_token"] = User::GetDeviceToken();
  }
  if (useExistingUserToken) {
    if (!User::HasUserToken()) return refuse("No user token found!");
    data["user_token"] = User::GetUserToken();
  }
  if (!jwtPassphrase && !User::HasUserJwtPassPhrase()) {
    return refuse("No userJwtPassphrase token found!");
  }
  AddCommonFields(data);
  const std::string key = jwtPassphrase ? *jwtPassphrase : User::GetUserJwtPassphrase();

  if (shouldLog) Utils::SystemLog(fmt::format("Sending Request: op[{}]", op));
  Start(SendRequest(GetHost() + "/api.php?op=" + op, JWTService::GenerateToken(WireText(data), key),
                    std::move(onResponse), op != "analytics_event"));
}

Routine KivoCloudManager::SendRequest(std::string url, std::string jwtData,
                                      Callback<std::string> onResponse, bool counted) {
  std::vector<FormField> form{{"jwt", jwtData}};
  if (jwtData.size() > kLongestPlainToken) form.push_back({"empty_file", "", "empty_file"});
  const Transfer transfer = Http::Post(url, form);

  if (counted) ++_countOfOperationsInProgress;
  co_await transfer.Finished();
  if (!transfer.Ok()) {
    Utils::SystemLogError(fmt::format("SendRequest: url[{}] error[{}]", url, transfer.Error()));
  }
  Guarded(*this, [&] { onResponse(transfer.Ok() ? transfer.Body() : ""); });
  if (counted) --_countOfOperationsInProgress;
}

}  // namespace KivoCore::KivoCloud
