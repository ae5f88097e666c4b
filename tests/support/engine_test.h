#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "drive/harness.h"
#include "engine/scene/template.h"

namespace support {

/// Runs the real engine, headless, on a temporary device. It fails when the game logged an error
/// that the test did not take with `game->TakeErrors()`; without a server, failed cloud requests
/// are excused.
class GameTest : public testing::Test {
 protected:
  GameTest();
  void TearDown() override;

  /// From the first scene, or with no scene at all. Change `options` before.
  void Launch(app::Game::Begin begin = app::Game::Begin::FirstScene);
  /// With every manager up and past its first frame, in no scene.
  void LaunchManagers();
  /// Lays a file over the game's resources: "templates/Door.json".
  void AddResource(const std::string& path, std::string_view bytes);
  /// Makes objects from a template's text.
  static engine::SceneObject& Spawn(std::string_view json,
                                    engine::Ref<engine::SceneObject> parent = {});

  drive::TemporaryFolder folder;
  app::Options options;
  /// Only for servers on loopback.
  bool network = false;
  /// Lets the welcome pop-up cover the first home screen, as it does for a player.
  bool welcome = false;
  std::optional<drive::Harness> game;

 private:
  void SkipWelcomeUnlessWanted() const;
};

/// Starts with no scene, on a 400 x 800 screen that `root` covers with one unit for a pixel.
class EngineTest : public GameTest {
 protected:
  void SetUp() override;

  /// The screen position of a point in the root's space.
  engine::Vec2 At(float x, float y) const {
    return drive::Harness::OnScreen(root->ToWorld({x, y}));
  }

  engine::Ref<engine::SceneObject> root;
};

MATCHER_P3(IsNear, x, y, tolerance, "") {
  *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

}  // namespace support
