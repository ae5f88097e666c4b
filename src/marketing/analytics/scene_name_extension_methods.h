/*
 * Sorts scenes into the groups that decide which returns are log-only, where creatives may show
 * and what a library event names as its source.
 */
#pragma once

#include "core/settings/scene_map.h"

namespace KivoCore::Analytics::SceneNameExtensionMethods {

inline bool IsLibraryScene(SceneName scene) { return scene == SceneName::Library; }
inline bool IsCoreScene(SceneName scene) {
  return IsLibraryScene(scene) || scene == SceneName::ForParents;
}
inline bool CanHaveCreative(SceneName scene) {
  return scene == SceneName::Home || scene == SceneName::Snapshot;
}

}  // namespace KivoCore::Analytics::SceneNameExtensionMethods
