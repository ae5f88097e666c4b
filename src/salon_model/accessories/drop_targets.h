#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "salon_model/accessories/accessory_kind.h"

/// What a dragged accessory touches, of the places where it can hang: an ear for an earring, the
/// head or the body for any other.
class DropTargets {
 public:
  void Enter(engine::SceneObject& collider) { _touched.emplace_back(collider); }
  void Exit(const engine::SceneObject& collider);

  /// The head before the body; empty when it would fall.
  engine::Ref<engine::SceneObject> ParentFor(AccessoryKind kind) const;

 private:
  std::vector<engine::Ref<engine::SceneObject>> _touched;
};
