#pragma once

#include "salon_model/hair/noodle_hair.h"
#include "salon_play/styling/game_play_manager.h"
#include "support/engine_test.h"

namespace support {

/// Plays the salon by finger. Its points are stage units: from the centre, y up.
class SalonTest : public GameTest {
 protected:
  using Vec2 = engine::Vec2;
  using Object = engine::Ref<engine::SceneObject>;

  /// Straight into the styling scene, once she has sat down.
  void EnterSalon(GameTheme theme);
  /// The way a child comes, from the home screen or the splash before it.
  void WalkToSalon(GameTheme theme);
  /// From the styling scene. Gives the picture that was saved.
  engine::Bitmap SavePhoto();

  static GamePlayManager& Salon() { return *GamePlayManager::Instance; }
  static Vec2 At(Vec2 stage) { return drive::Harness::OnScreen(stage / 100.0f); }
  static Vec2 PlaceOf(const engine::SceneObject& object) { return object.WorldPosition() * 100.0f; }
  static std::string SceneName() { return engine::Scenes::Active().Name(); }
  static std::vector<engine::Ref<NoodleHair>> Strands();
  /// Those on the page that the strip shows, from left to right.
  template <class T>
  static std::vector<engine::Ref<T>> OnPage() {
    auto all = drive::Harness::Find("Strip/Viewport")->GetAllBelow<T>();
    std::erase_if(all, [](const auto& it) { return std::abs(PlaceOf(it->Object()).x) > 472; });
    return all;
  }
  /// What she wears under that name.
  static std::vector<Object> Worn(std::string_view name);

  void Tap(std::string_view path_end, double then_seconds = 0.1);
  void ChooseCategory(GameCategory category);
  /// 1 for the next page, -1 for the one before.
  void TurnPage(int direction);
  /// Presses the first point and glides through the others, without letting go.
  void Hold(const std::vector<Vec2>& points);
  /// The same, with a pause and a release.
  void Stroke(const std::vector<Vec2>& points);
  /// Drags something up out of the strip, on through the points.
  void PullOut(const engine::SceneObject& item, std::vector<Vec2> points);
};

}  // namespace support
