/*
 * Keeps a rectangle's placement and works out its world transform on demand. Setters store a value
 * and mark caches stale down the tree, and `Recompute` refreshes them when they are next read.
 * Sizes are not lazy: `Remeasure` passes a changed extent to the children at once and then tells
 * the components.
 */
#include "engine/scene/rect.h"

#include "engine/scene/scene_object.h"

namespace engine {

// The cast holds because the default constructor is private and `SceneObject` is the only friend.
SceneObject& Rect::Self() { return static_cast<SceneObject&>(*this); }

Vec2 Rect::AnchorPoint() const { return _outer ? _outer->Area().At(_anchors.At(_pivot)) : Vec2(0); }
Vec2 Rect::AnchorSpan() const { return _outer ? _outer->_extent * _anchors.Extent() : Vec2(0); }

void Rect::SetAnchors(const Box& anchors) {
  if (anchors == _anchors) return;
  _anchors = anchors;
  Invalidate();
  Remeasure();
}

void Rect::SetPivot(Vec2 pivot) {
  if (std::exchange(_pivot, pivot) == pivot) return;
  Invalidate();
  MoveChildAnchors();
}

void Rect::SetOffset(Vec2 offset) {
  if (std::exchange(_offset, offset) != offset) Invalidate();
}

void Rect::SetOwnSize(Vec2 size) {
  if (std::exchange(_own_size, size) != size) Remeasure();
}

void Rect::SetExtent(Vec2 extent) { SetOwnSize(extent - AnchorSpan()); }

void Rect::Fill(const Insets& margins) {
  const Vec2 before(margins.left, margins.bottom), after(margins.right, margins.top);
  SetAnchors({Vec2(0), Vec2(1)});
  // In a parent 200 wide, margins of 10 left and 30 right give an own size of -40, so a width of
  // 160. With the pivot at 0.5 the offset is 5 - 15 = -10.
  SetOwnSize(-before - after);
  SetOffset(before * (1.0f - _pivot) - after * _pivot);
}

void Rect::SetAngle(float degrees) {
  degrees = PositiveAngle(degrees);
  if (std::exchange(_angle, degrees) != degrees) Invalidate();
}

void Rect::SetScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) Invalidate();
}

void Rect::SetWorldPosition(Vec2 position) {
  SetPosition(_outer ? _outer->ToLocal(position) : position);
}

void Rect::SetWorldAngle(float degrees) {
  if (!_outer) return SetAngle(degrees);
  // Under a parent at 90, a world angle of 30 needs a turn of -60, or 60 if the parent is
  // mirrored.
  const float turn = degrees - _outer->WorldAngle();
  SetAngle(_outer->World().Determinant() < 0 ? -turn : turn);
}

std::array<Vec2, 4> Rect::WorldCorners() const {
  std::array<Vec2, 4> corners = Area().Corners();
  for (Vec2& corner : corners) corner = ToWorld(corner);
  return corners;
}

void Rect::CopyGeometry(const Rect& from) {
  SetAnchors(from._anchors);
  SetPivot(from._pivot);
  SetOffset(from._offset);
  SetOwnSize(from._own_size);
  SetAngle(from._angle);
  SetScale(from._scale);
}

void Rect::Invalidate() {
  _local_stale = true;
  InvalidateWorld();
}

void Rect::InvalidateWorld() {
  // Everything inside a stale rectangle is stale already, so the walk can end here.
  if (std::exchange(_stale, true)) return;
  for (const auto& child : Self()._children) child->Prefetch();
  for (const auto& child : Self()._children) child->InvalidateWorld();
}

void Rect::MoveChildAnchors() {
  // Marks only the local placement. The children's world placement must already be stale, so
  // `Invalidate` comes first.
  for (const auto& child : Self()._children) child->_local_stale = true;
}

void Rect::Remeasure() {
  const Vec2 extent = AnchorSpan() + _own_size;
  // The children's sizes depend on this one through its extent alone, so an unchanged extent ends
  // the walk.
  if (std::exchange(_extent, extent) == extent) return;
  Invalidate();
  MoveChildAnchors();
  SceneObject& self = Self();
  // By index, since a component's answer may add children or components.
  for (size_t i = 0; i < self._children.size(); ++i) self._children[i]->Remeasure();
  for (size_t i = 0; i < self._components.size(); ++i) {
    Component& component = *self._components[i];
    if (component.Live()) Guarded(component, [&] { component.OnResize(); });
  }
}

void Rect::Recompute() const {
  if (std::exchange(_local_stale, false)) _local = Affine::From(Position(), _angle, _scale);
  _world = _local;
  _world_angle = _angle;
  if (_outer) {
    // `World()` brings the parent up to date first; only then may `_world_angle` be read from it
    // directly.
    const Affine& outer = _outer->World();
    _world = outer * _world;
    // Inside a mirrored parent a turn goes the other way round.
    _world_angle =
        PositiveAngle(_outer->_world_angle + (outer.Determinant() < 0 ? -_angle : _angle));
  }
  _stale = false;
}

}  // namespace engine
