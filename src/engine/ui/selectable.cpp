#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

const ComponentType<Selectable> kSelectableType;
const ComponentType<Button> kButtonType;

constexpr float kPressedShrink = 0.08f;
constexpr float kSqueezeSeconds = 0.07f;
constexpr float kIdleAlpha = 0.55f;

}  // namespace

void Selectable::Describe(Fields& fields) {
  fields.Add("interactable", interactable);
  fields.Add("feedback", feedback);
}

void Selectable::OnFieldsRead() {
  if (const Ref<Graphic> graphic = Object().Get<Graphic>()) graphic->touchable = true;
}

void Selectable::Influence(DrawState& state) const {
  if (feedback == Feedback::None) return;
  if (!interactable) state.alpha *= kIdleAlpha;
  if (const float shrink = kPressedShrink * Squeeze(); shrink > 0) {
    const Vec2 centre = Object().ToWorld(Object().Area().Centre());
    state.warp = state.warp * Affine::From(centre * shrink, 0, Vec2(1 - shrink));
  }
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  Pointer::Select(Object());
  SetPressed(true);
}

void Selectable::OnPointerUp(const PointerEvent&) { SetPressed(false); }

void Selectable::SetPressed(bool pressed) {
  _squeeze_at_change = Squeeze();
  _change_time = Clock::Time();
  _pressed = pressed;
}

float Selectable::Squeeze() const {
  const float travel = static_cast<float>(Clock::Time() - _change_time) / kSqueezeSeconds;
  return std::clamp(_squeeze_at_change + (_pressed ? travel : -travel), 0.0f, 1.0f);
}

void Button::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("onClick", onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Raise();
}

}  // namespace engine
