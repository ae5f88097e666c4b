#include "app/wiring.h"

#include "cloud/client/kivo_cloud_manager.h"
#include "core/files/android_file_manager.h"
#include "core/files/file_manager.h"
#include "core/keys/android_keycain_manager.h"
#include "core/keys/keychain_manager.h"
#include "core/lifecycle/app_lifecycle_listener.h"
#include "core/native/android_kivo_games_on_device_getter.h"
#include "core/native/ios_kivo_api.h"
#include "core/settings/settings_manager.h"
#include "core/utils/platform.h"
#include "library/data/library_data_manager.h"
#include "library/scene/library_manager.h"
#include "library/store/rate_app.h"
#include "library/tracking/library_tracking_manager.h"
#include "marketing/analytics/analytics_manager.h"
#include "marketing/creative/creative_tracking_manager.h"
#include "shell/library_link.h"
#include "shell/localization/localization_info.h"
#include "shell/localization/localization_manager.h"
#include "shell/sound/background_music.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/window_manager.h"

namespace app {
using namespace KivoCore;
namespace {

void HandOver(const GameExtraSettings& settings) {
  WindowManager::instance->AddNameBackScene(settings.nameBackScene);
  BackgroundMusic::instance->AddAudio(settings.backgroundMusics);
  SoundManager::instance->AddAudioEvents(settings.audioEvents);
  LocalizationManager::instance->InitSettings(settings.localizationSettings);
}

/// Passes over a manager that this platform does not have.
template <class Manager>
Action Resume(const engine::Ref<Manager>& instance) {
  return [&instance] {
    if (instance) instance->OnGameResume();
  };
}

bool IsLibraryReady() { return Library::LibraryDataManager::Instance->IsReady(); }

AppLifecycleListener::Broadcasts Broadcasts() {
  AppLifecycleListener::Broadcasts calls;
  // Caches are forgotten first; then come the files, the cloud, the library, the trackers and
  // analytics.
  calls.resume = {
      LocalizationInfo::OnGameResume,
      KeychainManager::OnGameResume,
      Resume(FileManager::instance),
      Resume(AndroidKivoGamesOnDeviceGetter::Instance),
      Resume(AndroidFileManager::Instance),
      Resume(KivoCloud::KivoCloudManager::Instance),
      Resume(Library::LibraryDataManager::Instance),
      Creative::CreativeTrackingManager::OnGameResume,
      Library::LibraryTrackingManager::OnGameResume,
      Resume(Analytics::AnalyticsManager::Instance),
      [] {
        if (Utils::IsIOS()) IOSKivoAPI::OnGameResume();
      },
  };
  calls.pause = {[] { Analytics::AnalyticsManager::Instance->OnGamePause(); }};
  calls.can_start = IsLibraryReady;
  calls.start = {Creative::CreativeTrackingManager::OnGameStart,
                 Library::LibraryTrackingManager::OnGameStart};
  calls.is_suspended = [] {
    return AndroidKeycainManager::Instance && AndroidKeycainManager::Instance->IsChangingValue();
  };
  return calls;
}

}  // namespace

void WireManagers() {
  SettingsManager::hand_over = HandOver;
  AppLifecycleListener::broadcasts = Broadcasts();
  library_link = {Library::LibraryManager::IsSceneOpen, IsLibraryReady,
                  [] { Utils::RateApp(false); }};
}

}  // namespace app
