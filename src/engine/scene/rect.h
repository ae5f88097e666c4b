#pragma once

#include <array>

#include "engine/base/math.h"

namespace engine {

class SceneObject;

/// The geometry of a scene object: a rectangle anchored in its parent's, turned and scaled about
/// its pivot. With the default anchors and no size it is a plain point. Angles are degrees,
/// counter-clockwise; y points up.
class Rect {
 public:
  /// Fractions of the parent's rectangle. Anchors that lie apart stretch with it.
  const Box& Anchors() const { return _anchors; }
  void SetAnchors(const Box& anchors);
  void SetAnchor(Vec2 anchor) { SetAnchors({anchor, anchor}); }
  /// A fraction of the own rectangle; the origin of the object's space.
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  /// The anchored position: the pivot's distance from the anchors.
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset);
  /// What the rectangle measures beyond the span of its anchors: its whole size when they meet.
  Vec2 OwnSize() const { return _own_size; }
  void SetOwnSize(Vec2 size);
  /// Stretches over the whole parent, less the margins.
  void Fill(const Insets& margins = {});

  /// The rectangle's width and height.
  Vec2 Extent() const { return _extent; }
  float Width() const { return _extent.x; }
  float Height() const { return _extent.y; }
  void SetExtent(Vec2 extent);
  /// The rectangle in the object's own space.
  Box Area() const { return {-_pivot * _extent, (1.0f - _pivot) * _extent}; }

  /// The pivot in the parent's space.
  Vec2 Position() const { return AnchorPoint() + _offset; }
  void SetPosition(Vec2 position) { SetOffset(position - AnchorPoint()); }
  /// From 0 to 360.
  float Angle() const { return _angle; }
  void SetAngle(float degrees);
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }

  const Affine& World() const {
    if (_stale) Recompute();
    return _world;
  }
  Vec2 WorldPosition() const { return World().origin; }
  void SetWorldPosition(Vec2 position);
  /// From 0 to 360.
  float WorldAngle() const {
    if (_stale) Recompute();
    return _world_angle;
  }
  void SetWorldAngle(float degrees);
  /// Without signs.
  Vec2 WorldScale() const { return {glm::length(World().x), glm::length(World().y)}; }
  Vec2 ToWorld(Vec2 local) const { return World().Point(local); }
  Vec2 ToLocal(Vec2 world) const { return World().Inverse().Point(world); }
  /// In the order of `Box::Corners`.
  std::array<Vec2, 4> WorldCorners() const;
  Box WorldBounds() const { return World().Bounds(Area()); }

  void CopyGeometry(const Rect& from);

 private:
  friend class SceneObject;
  Rect() = default;

  SceneObject& Self();
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  /// Its own placement changed, and so did that of everything inside it.
  void Invalidate();
  void InvalidateWorld();
  /// Its rectangle changed, on which the children's anchors lie.
  void MoveChildAnchors();
  void Remeasure();
  void Recompute() const;

  Rect* _outer = nullptr;
  Box _anchors{Vec2(0.5f), Vec2(0.5f)};
  Vec2 _pivot{0.5f};
  Vec2 _offset{0};
  Vec2 _own_size{0};
  Vec2 _extent{0};
  Vec2 _scale{1};
  float _angle = 0;

  // Whatever lies inside a stale rectangle is stale too. The placement in the parent is kept
  // apart, since a parent that turns leaves it as it was.
  mutable bool _stale = true;
  mutable bool _local_stale = true;
  mutable Affine _local;
  mutable float _world_angle = 0;
  mutable Affine _world;
};

}  // namespace engine
