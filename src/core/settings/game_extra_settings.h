#pragma once

#include "core/settings/audio_settings.h"
#include "core/settings/localization_settings.h"
#include "core/settings/scene_map.h"
#include "engine/scene/template.h"

namespace KivoCore {

/// Where the back key leads from a scene.
struct BackSceneLoadConfig {
  /// A scene's name, or "AndroidDialog" to ask whether to quit.
  std::string backScene;
  bool withAnimation = false;

  void Describe(engine::Fields& fields) {
    fields.Add("backScene", backScene);
    fields.Add("withAnimation", withAnimation);
  }
};
/// By scene name.
using Name_Back_Scene = std::map<std::string, BackSceneLoadConfig>;

/// The framework's options, from "settings/game_extra.json".
struct GameExtraSettings {
  std::string defaultCloseWindowSound;
  Name_Back_Scene nameBackScene;
  Name_Audio backgroundMusics;
  /// From "settings/audio_events.json".
  Name_AudioEvent audioEvents;
  GameLocalizationSettings localizationSettings;
  /// Made once at start. Each sees to it itself that it outlives the scene.
  std::vector<engine::Template> persistentObjects;
  bool multiTouchEnabled = false;
  Analytics::SceneMap sceneMap;
  bool useCloudGameData = false;
  int gameDataVersion = 0;
  /// The parental gate lets in ages strictly between these, in years.
  int gateYoungestAge = 18;
  int gateOldestAge = 120;

  void Describe(engine::Fields& fields) {
    fields.Add("defaultCloseWindowSound", defaultCloseWindowSound);
    fields.Add("nameBackScene", nameBackScene);
    fields.Add("backgroundMusics", backgroundMusics);
    fields.Add("localizationSettings", localizationSettings);
    fields.Add("persistentObjects", persistentObjects);
    fields.Add("multiTouchEnabled", multiTouchEnabled);
    fields.Add("sceneMap", sceneMap);
    fields.Add("useCloudGameData", useCloudGameData);
    fields.Add("gameDataVersion", gameDataVersion);
    fields.Add("gateYoungestAge", gateYoungestAge);
    fields.Add("gateOldestAge", gateOldestAge);
  }
};

}  // namespace KivoCore
