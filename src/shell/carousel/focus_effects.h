#pragma once

#include "engine/ui/ui_group.h"
#include "shell/carousel/scroll_point.h"
#include "shell/easing/easing_functions.h"

namespace KivoCore::Carousel {

/// Says when its point comes near the middle, and when it leaves.
class FocusSwitch : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Ref<DynamicScrollPoint> scrollPoint;
  float switchDistance = 0.1f;
  Scheduling::BoundBool OnSwitchState;

 private:
  void OnCreate() override;
};

/// A look that grows from `minEffectValue`, at `minEffectDistance` and beyond, to `maxEffectValue`
/// in the middle.
class BaseFocusEffect : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Ref<DynamicScrollPoint> dynamicScrollPoint;
  float minEffectDistance = 0.3f;
  float minEffectValue = 0.5f, maxEffectValue = 1;
  Easing::EasingTypes interpolation = Easing::EasingTypes::Linear;
  /// The last one applied.
  float effectStrength = 0;

 protected:
  void OnFirstFrame() override;
  virtual void SetEffect(float /*strength*/) {}

 private:
  void Apply(float distance);

  Easing::EasingFunction _interpolationFunction;
};

class CanvasGroupFocusEffect : public BaseFocusEffect {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Ref<engine::UiGroup> canvasGroup;

 private:
  void SetEffect(float strength) override { canvasGroup->alpha = strength; }
};

/// Shows an object at a share of `referenceSize` by scaling it, so that the layout stays as it is.
class SizeDeltaFocusEffect : public BaseFocusEffect {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Ref<engine::SceneObject> rectTransform;
  bool useX = false, useY = false;
  engine::Vec2 referenceSize{0};

 private:
  void SetEffect(float strength) override;
};

}  // namespace KivoCore::Carousel
