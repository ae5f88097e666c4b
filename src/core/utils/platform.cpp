#include "core/utils/platform.h"

#include <optional>

#include "engine/data/prefs.h"

namespace KivoCore::Utils {
namespace {

constexpr const char* kForceKey = "KivoCore_EditorForcePlatform";

std::string g_profile = "android";
std::optional<EditorForcePlatformType> g_forced;

}  // namespace

void UseProfile(const std::string& profile) { g_profile = profile; }

bool IsEditor() { return g_profile == "editor"; }

bool IsIOS() {
  LoadEditorForcePlatformIfNeeded();
  return g_profile == "ios" || g_forced == EditorForcePlatformType::IOS;
}

bool IsAndroid() { return !IsIOS(); }
bool IsAndroidBuild() { return g_profile == "android"; }

void SetForcePlatformForNextPlayMode(EditorForcePlatformType platform) {
  LoadEditorForcePlatformIfNeeded();  // or this run would take it
  engine::Prefs::SetInt(kForceKey, static_cast<int>(platform));
}

void LoadEditorForcePlatformIfNeeded() {
  if (g_forced || !IsEditor()) return;
  g_forced = static_cast<EditorForcePlatformType>(engine::Prefs::GetInt(kForceKey));
  engine::Prefs::Remove(kForceKey);
}

}  // namespace KivoCore::Utils
