#include "core/utils/platform.h"

#include <optional>

#include "core/settings/settings_manager.h"
#include "core/utils/system_log.h"
#include "device/device.h"
#include "engine/data/prefs.h"

namespace KivoCore::Utils {
namespace {

constexpr const char* kForceKey = "KivoCore_EditorForcePlatform";

std::optional<EditorForcePlatformType> g_forced;

device::Platform Profile() { return device::Current().platform; }

}  // namespace

bool IsEditor() { return Profile() == device::Platform::Editor; }

bool IsIOS() {
  LoadEditorForcePlatformIfNeeded();
  return Profile() == device::Platform::Ios || g_forced == EditorForcePlatformType::IOS;
}

bool IsAndroid() { return !IsIOS(); }
bool IsAndroidBuild() { return Profile() == device::Platform::Android; }

void SetForcePlatformForNextPlayMode(EditorForcePlatformType platform) {
  LoadEditorForcePlatformIfNeeded();  // or this run would take it
  engine::Prefs::SetInt(kForceKey, static_cast<int>(platform));
}

void LoadEditorForcePlatformIfNeeded() {
  if (g_forced || !IsEditor()) return;
  g_forced = static_cast<EditorForcePlatformType>(engine::Prefs::GetInt(kForceKey));
  engine::Prefs::Remove(kForceKey);
}

std::string GetPlatformNameForKivoCloud() {
  using enum GameSettings::AndroidStoreType;
  const auto store = SettingsManager::instance->MainSettings().androidStore;
  switch (store) {
    case GooglePlay:
      return "googleplay";
    case AmazonAppStore:
      return "amazon";
    case HUAWEIAppGallery:
      return "huawei";
  }
  SystemLogError("No case found for appstore[" + engine::EnumName(store) + "]");
  return "unknown";
}

}  // namespace KivoCore::Utils
