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

/// Each is its manager's class name, but for the first letter.
constexpr std::string_view kManagerFields[] = {"backgroundMusic",
                                               "localizationManager",
                                               "screenLoader",
                                               "settingsManager",
                                               "soundManager",
                                               "windowManager",
                                               "fileManager",
                                               "nativeEventsReceiver",
                                               "kivoCloudManager",
                                               "analyticsManager",
                                               "remoteTexturesManager",
                                               "libraryDataManager",
                                               "appLifecycleListener",
                                               "creativeManager",
                                               "androidKeycainManager",
                                               "androidFileManager",
                                               "androidKivoGamesOnDeviceGetter"};

}  // namespace

void Loader::Describe(Fields& fields) {
  for (const std::string_view field : kManagerFields) fields.Add(field, _templates[field]);
}

Template Loader::TemplateOf(const std::string& manager) const {
  for (const auto& [field, source] : _templates) {
    if (source && EqualIgnoringCase(field, manager)) return source;
  }
  return Utils::LoadFromResources<Template>("KivoCore/Managers/" + manager);
}

template <class Manager>
void Loader::Create(const Ref<Manager>& instance, bool wanted) const {
  if (instance || !wanted) return;
  // The plug-ins' messages find the object by this name.
  const std::string name = TypeName(typeid(Manager));
  TemplateOf(name).Spawn({}, [&](SceneObject& object) { object.name = name; });
}

/// Each may use those above it while it is created.
void Loader::CreateManagers() const {
  Create(SettingsManager::instance);
  Create(FileManager::instance);
  Create(NativeEventsReceiver::Instance, Utils::IsIOS());
  Create(AndroidKivoGamesOnDeviceGetter::Instance, Utils::IsAndroidBuild());
  Create(AndroidFileManager::Instance, Utils::IsAndroidBuild());
  Create(AndroidKeycainManager::Instance, Utils::IsAndroidBuild());
  Create(KivoCloud::KivoCloudManager::Instance);
  Create(Analytics::AnalyticsManager::Instance);
  Create(RemoteTexturesManager::Instance);
  Create(Library::LibraryDataManager::Instance);
  Create(AppLifecycleListener::Instance);
  Create(BackgroundMusic::instance);
  Create(LocalizationManager::instance);
  Create(ScreenLoader::instance);
  Create(SoundManager::instance);
  Create(WindowManager::instance);
  Create(Creative::CreativeManager::Instance);
}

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
