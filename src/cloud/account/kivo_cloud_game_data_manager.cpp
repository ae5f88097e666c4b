#include "cloud/account/kivo_cloud_game_data_manager.h"

#include "cloud/account/user.h"
#include "cloud/client/kivo_cloud_manager.h"
#include "core/utils/system_log.h"
#include "engine/base/clock.h"
#include "engine/data/prefs.h"

namespace KivoCore::KivoCloud {
using namespace engine;
namespace {

const ComponentType<KivoCloudGameDataManager> kType;

constexpr const char* kDidCheck = "kivocore_kivocloud_did_check_for_game_data";
constexpr const char* kShouldGet = "kivocore_kivocloud_should_get_game_data";
constexpr const char* kShouldSend = "kivocore_kivocloud_should_send_game_data";
constexpr float kSendPatience = 10;  // seconds

void Finish(const KivoCloudGameDataManager::OnFinish& onFinish, bool succeeded) {
  if (onFinish) onFinish(succeeded);
}

}  // namespace

void KivoCloudGameDataManager::Init(std::function<std::string()> gameDataGetter,
                                    std::function<void(const std::string&)> gameDataSetter) {
  _gameDataGetter = std::move(gameDataGetter);
  _gameDataSetter = std::move(gameDataSetter);
}

bool KivoCloudGameDataManager::IsInitialized(bool logErroIfFalse) {
  if (_gameDataGetter && _gameDataSetter) return true;
  if (logErroIfFalse) {
    Utils::SystemLogError("KivoCore.KivoCloud.KivoCloudGameDataManager Is Not Initialized!");
  }
  return false;
}

void KivoCloudGameDataManager::OnCreate() {
  User::OnSyncAction.Subscribe(*this, [this](User::SyncType type) {
    if (type != User::SyncType::Login) return;
    Prefs::SetInt(kShouldGet, 1);
    GetGameData();
  });
}

void KivoCloudGameDataManager::OnGameResume() {
  if (!IsInitialized(false) || IsCloudActionInProgress() || !User::CanUseCloud()) return;
  if (Prefs::GetInt(kDidCheck) != 1) {
    GetGameData([](bool succeeded) {
      if (succeeded) Prefs::SetInt(kDidCheck, 1);
    });
  } else if (Prefs::Has(kShouldSend)) {
    SendGameData();
  } else if (Prefs::Has(kShouldGet)) {
    GetGameData();
  }
}

void KivoCloudGameDataManager::GetGameData(OnFinish onFinish) {
  if (!IsInitialized(true)) return Finish(onFinish, false);
  if (IsCloudActionInProgress()) {
    Utils::SystemLogError("GetGameData: IsCloudActionInProgress() is true!");
    return Finish(onFinish, false);
  }
  _isGettingGameDataInProgress = true;
  KivoCloudManager::Instance->GetGameData([this, onFinish](const GetGameDataResponse& reply) {
    if (reply.IsResultOk()) Prefs::Remove(kShouldGet);
    if (reply.hasData) Guarded(*this, [&] { _gameDataSetter(reply.gameDataJson); });
    _isGettingGameDataInProgress = false;
    Finish(onFinish, reply.IsResultOk());
  });
}

void KivoCloudGameDataManager::SendGameData(OnFinish onFinish) {
  if (!IsInitialized(true)) return Finish(onFinish, false);
  Prefs::SetInt(kShouldSend, 1);
  Start(SendGameDataRoutine(std::move(onFinish)));
}

Routine KivoCloudGameDataManager::SendGameDataRoutine(OnFinish onFinish) {
  for (float waited = 0; IsCloudActionInProgress(); waited += Clock::Delta()) {
    if (waited > kSendPatience) {
      Utils::SystemLogError(
          fmt::format("IsCloudActionInProgress() is true for more {} seconds!", kSendPatience));
      co_return Finish(onFinish, false);
    }
    co_await NextFrame();
  }
  // The send that this one waited for has taken the note away, though its data was older.
  Prefs::SetInt(kShouldSend, 1);
  const std::string game_data = _gameDataGetter();
  _isSendingGameDataInProgress = true;
  KivoCloudManager::Instance->SetGameData(game_data, [this, onFinish](const Response& reply) {
    if (reply.IsResultOk()) Prefs::Remove(kShouldSend);
    _isSendingGameDataInProgress = false;
    Finish(onFinish, reply.IsResultOk());
  });
}

}  // namespace KivoCore::KivoCloud
