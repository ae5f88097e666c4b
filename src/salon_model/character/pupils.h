#pragma once

#include "engine/scene/scene_object.h"

/// Follows the finger with its object, and glides back when the finger lifts.
class Pupils : public engine::Component {
 public:
  /// Set by whatever a touch takes up; cleared at the release.
  static inline bool Active = false;

  void BackToStartPosition();
  void StopBackToStartPosition();

 private:
  void OnFirstFrame() override { startLocalPosition = Object().Position(); }
  void OnFrame() override;
  void LookAt(engine::Vec2 world_point);

  engine::Vec2 startLocalPosition{0};
};
