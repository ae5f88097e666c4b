#pragma once

#include <vector>

#include "engine/render/sprite_view.h"

namespace engine {

/// An area, in its object's space, that reports contacts and never pushes anything.
class Collider : public Component, public TouchShape {
 public:
  void Describe(Fields& fields) override { fields.Add("paths", paths); }
  bool Contains(Vec2 world_point) const override;
  bool Touches(const Collider& other) const;

  /// Paths may be concave. One of fewer than three points is a line or a point, and still touches.
  std::vector<Polygon> paths;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Box WorldBounds() const;
};

/// Without paths of its own it takes the outline of the sprite on its object when it is created.
class PolygonCollider : public Collider {
 public:
  /// Takes that outline now. A sprite that was baked without one gives its rectangle.
  void TraceSprite();

 private:
  void OnCreate() override;
};

class EdgeCollider : public Collider {
 public:
  void SetEnds(Vec2 from, Vec2 to) { paths = {{from, to}}; }
};

/// While it is live, the colliders of its object meet those of objects that have no body.
class TriggerBody : public Component {};

/// Heard on the objects of both colliders. In one frame, exits come before entries.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(SceneObject& /*other*/) {}
  /// In every frame of a contact, the first included.
  virtual void OnTriggerStay(SceneObject& /*other*/) {}
  /// Also when either collider is switched off or removed.
  virtual void OnTriggerExit(SceneObject& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

namespace Physics {

std::vector<Ref<Collider>> CollidersAt(Vec2 world_point);

/// The frame loop's side.
void ReportContacts();

}  // namespace Physics
}  // namespace engine
