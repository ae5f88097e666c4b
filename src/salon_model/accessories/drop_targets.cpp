/*
 * Keeps the colliders a dragged accessory is touching and picks the one it will hang from. Several
 * can be touched at once, so the choice goes by tag, not by the latest contact.
 */
#include "salon_model/accessories/drop_targets.h"

#include <algorithm>

#include "salon_model/play_scene.h"

using namespace engine;

void DropTargets::Exit(const SceneObject& collider) {
  // Removes one entry per exit, matched by address; an unknown collider is ignored.
  const auto found = std::find(_touched.begin(), _touched.end(), &collider);
  if (found != _touched.end()) _touched.erase(found);
}

Ref<SceneObject> DropTargets::ParentFor(AccessoryKind kind) const {
  const auto tagged = [this](std::string_view tag) {
    const auto found =
        std::ranges::find_if(_touched, [&](const auto& it) { return it && it->tag == tag; });
    return found == _touched.end() ? nullptr : *found;
  };
  if (kind == AccessoryKind::Earings) {
    const Ref<SceneObject> ear = tagged(Tags::Earings);
    // The ear only marks the spot: the earring is hung on the ear's parent.
    return ear ? ear->Parent() : nullptr;
  }
  const Ref<SceneObject> head = tagged(Tags::Head);
  return head ? head : tagged(Tags::Body);
}
