#pragma once

#include <string>

/// The platform tests follow the profile that was picked at start.
namespace KivoCore::Utils {

bool IsEditor();
/// The editor stands in for Android, unless it is forced to iOS.
bool IsIOS();
bool IsAndroid();
/// Android outside the editor: the test for code that needs the device's Android services.
bool IsAndroidBuild();

enum class EditorForcePlatformType { None, Android, IOS };

/// Holds for one run under the editor profile, the next.
void SetForcePlatformForNextPlayMode(EditorForcePlatformType platform);
void LoadEditorForcePlatformIfNeeded();

/// The configured Android store, as the server calls it.
std::string GetPlatformNameForKivoCloud();

}  // namespace KivoCore::Utils
