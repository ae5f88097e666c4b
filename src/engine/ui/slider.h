#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A value that a finger sets along a track: the parent of the handle, or else its own rectangle.
/// It grows to the right, or upwards.
class Slider : public Selectable, public DragListener {
 public:
  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float Value() const { return _value; }
  /// Clamped to the range.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// From 0 at `minValue` to 1 at `maxValue`.
  float Fraction() const;

  float minValue = 0, maxValue = 1;
  BoundEvent<float> onValueChanged;

 protected:
  void OnCreate() override { SetValueWithoutNotify(_value); }

 private:
  int Direction() const { return _vertical ? 1 : 0; }
  float FractionAt(const PointerEvent& event) const;

  float _value = 0;
  bool _vertical = false;
  /// Its anchors are moved to the value.
  Ref<SceneObject> _handle;
  /// Its anchors stretch from the start to the value.
  Ref<SceneObject> _fill;
  /// How far beside the handle's centre the finger took it, as a fraction of the track.
  float _grip = 0;
};

}  // namespace engine
