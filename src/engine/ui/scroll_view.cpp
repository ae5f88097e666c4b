#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

const ComponentType<ScrollView> kType;

constexpr float kRestSpeed = 1;         // units a second
constexpr float kRestDistance = 0.01f;  // units
/// How fast the velocity follows the finger's, per second.
constexpr float kVelocityResponse = 10;
/// How much of the finger's movement the content follows as it begins to stretch.
constexpr float kStretchGive = 0.55f;

/// Gives less and less, and never more than the view's length.
float Stretched(float pull, float view) {
  const float give = std::abs(pull) * kStretchGive;
  return view > 0 ? std::copysign(view * give / (view + give), pull) : 0;
}

/// The pull that stretches so far.
float PullFor(float stretch, float view) {
  return stretch * view / (std::max(view - std::abs(stretch), 1.0f) * kStretchGive);
}

/// One step of a critically damped spring towards 0.
float Spring(float distance, float& speed, float settle_seconds, float seconds) {
  const float rate = 2 / std::max(settle_seconds, 1e-3f);
  const float decay = std::exp(-rate * seconds);
  const float drive = (speed + rate * distance) * seconds;
  speed = (speed - rate * drive) * decay;
  return (distance + drive) * decay;
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields.Add("content", content);
  fields.Add("viewport", viewport);
  fields.Add("horizontal", horizontal);
  fields.Add("vertical", vertical);
  fields.Add("movement", movement);
  fields.Add("elasticity", elasticity);
  fields.Add("inertia", inertia);
  fields.Add("decelerationRate", decelerationRate);
  fields.Add("wheelStep", wheelStep);
  fields.Add("onValueChanged", onValueChanged);
}

void ScrollView::OnFieldsRead() {
  if (const Ref<Graphic> graphic = Object().Get<Graphic>()) graphic->touchable = true;
}

Box ScrollView::OffsetRange() const {
  // From local values alone, so that it holds while a window around it is scaled to nothing.
  const Box view = Viewport().Area();
  const Vec2 extent = glm::max(content->Extent() * glm::abs(content->Scale()), view.Extent());
  const Vec2 anchor = content->Position() - content->Offset();
  const Vec2 highest = view.min + content->Pivot() * extent - anchor;
  return {highest - (extent - view.Extent()), highest};
}

Vec2 ScrollView::Overshoot(Vec2 offset) const {
  if (movement == Movement::Unrestricted) return Vec2(0);
  const Box range = OffsetRange();
  return (offset - glm::clamp(offset, range.min, range.max)) * FreeAxes();
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 position(0);
  if (!content) return position;
  const Box range = OffsetRange();
  for (const int axis : {0, 1}) {
    const float travel = range.Extent()[axis];
    if (travel > kRestDistance) position[axis] = (range.max - content->Offset())[axis] / travel;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetPositionAlong(0, position.x);
  SetPositionAlong(1, position.y);
}

void ScrollView::SetPositionAlong(int axis, float position) {
  if (!content || !std::isfinite(position) || FreeAxes()[axis] == 0) return;
  const Box range = OffsetRange();
  Vec2 offset = content->Offset();
  const float wanted = range.max[axis] - position * range.Extent()[axis];
  if (std::abs(wanted - offset[axis]) > kRestDistance) velocity[axis] = 0;
  offset[axis] = wanted;
  content->SetOffset(offset);
}

void ScrollView::ShiftContent(Vec2 shift) {
  content->SetOffset(content->Offset() + shift);
  _last_offset += shift;
  if (_drag) _drag->content += shift;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content || !Live()) return;
  _last_offset = content->Offset();
  _drag = {Viewport().ToLocal(event.WorldPosition()), _last_offset};
  // Content that is caught while it is stretched must not jump.
  const Vec2 stretch = Overshoot(_last_offset);
  for (const int axis : {0, 1}) {
    _drag->content[axis] += PullFor(stretch[axis], Viewport().Extent()[axis]) - stretch[axis];
  }
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_drag || !content) return;
  const Vec2 moved = Viewport().ToLocal(event.WorldPosition()) - _drag->pointer;
  Vec2 offset = _drag->content + moved * FreeAxes();
  const Vec2 pull = Overshoot(offset);
  offset -= pull;
  if (movement == Movement::Elastic) {
    offset += Vec2(Stretched(pull.x, Viewport().Width()), Stretched(pull.y, Viewport().Height()));
  }
  content->SetOffset(offset);
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!content) return;
  // A wheel turns one way only, and a row still has to follow it.
  const Vec2 notches = vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
  const Vec2 offset = content->Offset() + notches * wheelStep * FreeAxes();
  content->SetOffset(offset - Overshoot(offset));
  velocity = Vec2(0);
}

void ScrollView::OnDisable() {
  _drag.reset();
  velocity = Vec2(0);
}

void ScrollView::Coast(float seconds) {
  Vec2 offset = content->Offset();
  const Vec2 overshoot = Overshoot(offset);
  velocity *= FreeAxes();
  for (const int axis : {0, 1}) {
    float& speed = velocity[axis];
    if (movement == Movement::Elastic && std::abs(overshoot[axis]) > kRestDistance) {
      offset[axis] += Spring(overshoot[axis], speed, elasticity, seconds) - overshoot[axis];
      continue;
    }
    speed *= inertia ? std::pow(decelerationRate, seconds) : 0;
    if (std::abs(speed) < kRestSpeed) speed = 0;
    offset[axis] += speed * seconds;
  }
  if (movement == Movement::Clamped) {
    const Vec2 excess = Overshoot(offset);
    offset -= excess;
    velocity *= Vec2(excess.x == 0, excess.y == 0);
  }
  content->SetOffset(offset);
}

void ScrollView::OnLateFrame() {
  const float seconds = Clock::Delta();
  if (!content || seconds <= 0) return;
  if (!_drag) {
    Coast(seconds);
  } else if (inertia) {
    const Vec2 finger = (content->Offset() - _last_offset) / seconds;
    velocity = glm::mix(velocity, finger, std::min(seconds * kVelocityResponse, 1.0f));
  }
  _last_offset = content->Offset();

  const Vec2 position = NormalizedPosition();
  if (std::exchange(_told_position, position) != position) onValueChanged.Raise(position);
}

}  // namespace engine
