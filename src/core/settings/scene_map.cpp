/*
 * Translates between the build's scene names and their roles, in both directions, by searching the
 * items in order.
 */
#include "core/settings/scene_map.h"

#include <algorithm>

namespace KivoCore::Analytics {

std::optional<SceneName> SceneMap::GetSceneName(const std::string& gameSceneName) const {
  for (const Item& item : _items) {
    if (std::ranges::count(item.gameSceneNames, gameSceneName) > 0) return item.sceneName;
  }
  return std::nullopt;
}

std::optional<std::string> SceneMap::GetFirstGameSceneName(SceneName sceneName) const {
  const auto item = std::ranges::find(_items, sceneName, &Item::sceneName);
  // Only the first item with this role is looked at; if its list is empty, later ones don't help.
  if (item == _items.end() || item->gameSceneNames.empty()) return std::nullopt;
  return item->gameSceneNames.front();
}

}  // namespace KivoCore::Analytics
