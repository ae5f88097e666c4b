#pragma once

#include "engine/scene/scene_object.h"

namespace KivoCore {

/// Sets a scale by the screen's orientation, times a factor on the longer shapes.
class TransformScaler : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Runs at creation. A square screen changes nothing.
  void FixScale();
  /// These pass over a value of 0 or less.
  void SetScale(float scale);
  void ScaleBy(float scale);

 private:
  void OnCreate() override { FixScale(); }

  float _scaleWide = 0, _scaleVeryWide = 0, _scaleTall = 0, _scaleVeryTall = 0;
  float _scaleDefaultLandscape = 1, _scaleDefaultPortrait = 1;
};

}  // namespace KivoCore
