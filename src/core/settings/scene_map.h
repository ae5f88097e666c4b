#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/codecs.h"

namespace KivoCore::Analytics {

/// The scenes by role. Names and numbers both travel to the server.
enum class SceneName {
  None = -1,
  Home,
  Selection,
  GamePlay,
  Snapshot,
  Library = 5,
  ForParents,
  CompanySplash = 8,
};

/// Gives the build's scenes their roles. The first item that fits counts.
struct SceneMap {
  struct Item {
    SceneName sceneName = SceneName::None;
    std::vector<std::string> gameSceneNames;

    void Describe(engine::Fields& fields) {
      fields.Add("sceneName", sceneName);
      fields.Add("gameSceneNames", gameSceneNames);
    }
  };

  void Describe(engine::Fields& fields) { fields.Add("_items", _items); }
  std::optional<SceneName> GetSceneName(const std::string& gameSceneName) const;
  std::optional<std::string> GetFirstGameSceneName(SceneName sceneName) const;

 private:
  std::vector<Item> _items = {
      {SceneName::Home, {"Home"}},
      {SceneName::Selection, {"Selection"}},
      {SceneName::GamePlay, {"GamePlay"}},
      {SceneName::Snapshot, {"Snapshot"}},
      {SceneName::CompanySplash, {"CompanySplash"}},
  };
};

}  // namespace KivoCore::Analytics
