#include "cloud/client/kivo_cloud_manager.h"

#include "cloud/account/kivo_cloud_game_data_manager.h"
#include "cloud/account/user.h"
#include "core/keys/keychain_manager.h"
#include "core/lifecycle/app_lifecycle_listener.h"
#include "core/settings/settings_manager.h"
#include "core/utils/system_log.h"
#include "core/utils/timers.h"
#include "engine/scene/scene_object.h"
#include "shell/windows/window_manager.h"

namespace KivoCore::KivoCloud {
using namespace engine;
namespace {

const ComponentType<KivoCloudManager> kType;

constexpr float kGateCheckInterval = 0.5f, kGatePatience = 3;  // seconds

}  // namespace

void KivoCloudManager::OnCreate() {
  if (!ClaimInstance(Instance, *this)) return;
  _settings = CloudSettings::Read();
  KeychainManager::SetEnvironment(EnumName(Env()));
  Utils::SystemLog("KivoCloud Env: " + EnumName(Env()));
  if (SettingsManager::instance->ExtraSettings().useCloudGameData) {
    Object().Add<KivoCloudGameDataManager>();
  }
}

Ref<KivoCloudGameDataManager> KivoCloudManager::GameDataManager() const {
  return Object().Get<KivoCloudGameDataManager>();
}

void KivoCloudManager::OnGameResume() {
  User::InitIfNeeded();
  if (const auto game_data = GameDataManager()) game_data->OnGameResume();
}

bool KivoCloudManager::CanUserPerformOperations() const {
  return !User::IsInitInProgress() && !AppLifecycleListener::IsAboutToCallOnGameResume() &&
         !IsSomeOperationInProgress();
}

void KivoCloudManager::TryPerformUserAction(const Referable& asker, std::function<void()> action) {
  action = [alive = Ref(asker), action = std::move(action)] {
    if (alive) action();
  };
  if (!CanUserPerformOperations()) {
    WaitBehindBlocker([this] { return CanUserPerformOperations(); }, std::move(action));
  } else if (!User::CanUseCloud()) {
    User::InitIfNeeded();
    WaitBehindBlocker(User::CanUseCloud, std::move(action));
  } else {
    action();
  }
}

void KivoCloudManager::WaitBehindBlocker(std::function<bool()> condition,
                                         std::function<void()> action) {
  const auto unblock_and = [](std::function<void()> then) {
    return [then = std::move(then)] {
      WindowManager::instance->HideClickBlocker();
      then();
    };
  };
  WindowManager::instance->ShowClickBlocker();
  Utils::ExecuteOnCondition(*this, std::move(condition), unblock_and(std::move(action)),
                            kGateCheckInterval, kGatePatience,
                            unblock_and(ShowServerIsBusyMessage));
}

void KivoCloudManager::ShowServerIsBusyMessage() {
  WindowManager::instance->ShowErrorMessage("Server is busy. Please try again in a few seconds.");
}

}  // namespace KivoCore::KivoCloud
