#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// A scene's view of the world. Every camera frames it alike (see `Screen`); the newest live one
/// gives the colour behind everything.
class Camera : public Component {
 public:
  /// Empty while no camera is live.
  static Ref<Camera> Main();

  void Describe(Fields& fields) override { fields.Add("background", background); }

  Color background;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
