#pragma once

#include "support/engine_test.h"

namespace engine {

/// A root of the game's reference size, at half a pixel for a unit. Positions are in its space.
class WidgetTest : public support::GameTest {
 protected:
  WidgetTest() {
    options.engine.screen = {473, 1024};
    Launch(app::Game::Begin::Nothing);
    root = Spawn(R"({"components": {"UiRoot": {"layer": "UI"}}})");
  }

  SceneObject& Show(std::string_view json) { return Spawn(json, root); }
  void Frames(int count) { game->Frames(count); }
  void PressAt(Vec2 point) { game->Down(OnScreen(point)); }
  void DragTo(Vec2 point) { game->Move(OnScreen(point)); }
  void Lift() { game->Up(); }
  void TapAt(Vec2 point) { game->Tap(OnScreen(point)); }

  Ref<SceneObject> root;

 private:
  Vec2 OnScreen(Vec2 point) const { return drive::Harness::OnScreen(root->ToWorld(point)); }
};

}  // namespace engine
