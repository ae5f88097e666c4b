#include "engine/ui/slider.h"

#include <algorithm>

namespace engine {
namespace {

const ComponentType<Slider> kType;

void AnchorAlong(Rect& rect, int axis, float from, float to) {
  Box anchors = rect.Anchors();
  anchors.min[axis] = from;
  anchors.max[axis] = to;
  rect.SetAnchors(anchors);
}

}  // namespace

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("minValue", minValue);
  fields.Add("maxValue", maxValue);
  fields.Add("value", _value);
  fields.Add("vertical", _vertical);
  fields.Add("handle", _handle);
  fields.Add("fill", _fill);
  fields.Add("onValueChanged", onValueChanged);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  const bool on_handle =
      _handle && _handle->Area().Contains(_handle->ToLocal(event.WorldPosition()));
  _grip = on_handle ? FractionAt(event) - Fraction() : 0;
  if (!on_handle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (interactable) SetValue(glm::mix(minValue, maxValue, FractionAt(event) - _grip));
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  _value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (_handle) AnchorAlong(*_handle, Direction(), Fraction(), Fraction());
  if (_fill) AnchorAlong(*_fill, Direction(), 0, Fraction());
}

float Slider::Fraction() const {
  return minValue == maxValue ? 0 : (_value - minValue) / (maxValue - minValue);
}

float Slider::FractionAt(const PointerEvent& event) const {
  const SceneObject& track = _handle ? *_handle->Parent() : Object();
  const float length = track.Extent()[Direction()];
  const Vec2 along = track.ToLocal(event.WorldPosition()) - track.Area().min;
  return length > 0 ? along[Direction()] / length : 0;
}

}  // namespace engine
