#include "app/loader.h"

#include "cloud/client/kivo_cloud_manager.h"
#include "core/files/android_file_manager.h"
#include "core/files/file_manager.h"
#include "core/keys/android_keycain_manager.h"
#include "core/lifecycle/app_lifecycle_listener.h"
#include "core/media/remote_textures_manager.h"
#include "core/native/android_kivo_games_on_device_getter.h"
#include "core/settings/settings_manager.h"
#include "core/utils/loading.h"
#include "core/utils/platform.h"
#include "engine/engine.h"
#include "library/data/library_data_manager.h"
#include "marketing/analytics/analytics_manager.h"
#include "marketing/creative/creative_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/scenes/screen_loader.h"
#include "shell/sound/background_music.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/window_manager.h"

namespace KivoCore {
using namespace engine;
namespace {

const ComponentType<Loader> kType;

constexpr int kFramesPerSecond = 60;

/// From the template that is named after its class. So is its object, by which messages find it.
template <class Manager>
void Create(const Ref<Manager>& instance, bool wanted = true) {
  if (instance || !wanted) return;
  Utils::LoadFromResources<Template>("KivoCore/Managers/" + TypeName(typeid(Manager))).Spawn();
}

/// Each may use those above it while it is created.
void CreateManagers() {
  Create(SettingsManager::instance);
  Create(FileManager::instance);
  Create(NativeEventsReceiver::Instance, Utils::IsIOS());
  Create(AndroidKivoGamesOnDeviceGetter::Instance, Utils::IsAndroidBuild());
  Create(AndroidFileManager::Instance, Utils::IsAndroidBuild());
  Create(AndroidKeycainManager::Instance, Utils::IsAndroidBuild());
  Create(KivoCloud::KivoCloudManager::Instance);
  Create(RemoteTexturesManager::Instance);
  Create(Library::LibraryDataManager::Instance);
  Create(AppLifecycleListener::Instance);
  Create(BackgroundMusic::instance);
  Create(LocalizationManager::instance);
  Create(ScreenLoader::instance);
  Create(SoundManager::instance);
  Create(WindowManager::instance);
  Create(Analytics::AnalyticsManager::Instance);
  Create(Creative::CreativeManager::Instance);
}

}  // namespace

void Loader::OnCreate() {
  Engine::SetTargetFrameRate(kFramesPerSecond);
  Engine::KeepScreenAwake(true);
  CreateManagers();
}

void Loader::OnFirstFrame() {
  for (const Template& extra : SettingsManager::instance->ExtraSettings().persistentObjects) {
    extra.Spawn();
  }
  if (Scenes::Active().BuildIndex() != 0) return;
  Utils::IncrementPrefsInt(Utils::kAppLaunchKey);
  Scenes::Load(1);
}

}  // namespace KivoCore
