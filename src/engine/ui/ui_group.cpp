/*
 * Passes fading, touch and clipping on through a DrawState, where each enabled influencer narrows
 * or multiplies what it finds.
 */
#include "engine/ui/ui_group.h"

namespace engine {
namespace {
const ComponentType<UiGroup> kGroupType;
const ComponentType<ClipMask> kMaskType;
}  // namespace

void UiGroup::Describe(Fields& fields) {
  fields.Add("alpha", alpha);
  fields.Add("touchable", touchable);
}

void UiGroup::Influence(DrawState& state) const {
  if (!Enabled()) return;
  state.alpha *= alpha;
  state.touchable = state.touchable && touchable;
}

void ClipMask::Influence(DrawState& state) const {
  if (!Enabled()) return;
  const Box bounds = state.warp.Bounds(Object().WorldBounds());
  // Nested masks leave only their common part; the first one sets the clip.
  state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
}

}  // namespace engine
