/*
 * Fits a top-level tree of graphics to the screen, and hands its depth and visibility down to the
 * graphics below it.
 */
#include "engine/ui/ui_root.h"

#include <cmath>

#include "engine/render/screen.h"

namespace engine {
namespace {
const ComponentType<UiRoot> kType;
}

void UiRoot::Describe(Fields& fields) {
  fields.Add("layer", depth.layer);
  fields.Add("order", depth.order);
  fields.Add("reference", _reference);
  fields.Add("match", _match);
  fields.Add("showAll", _showAll);
}

void UiRoot::Influence(DrawState& state) const {
  state.depth = depth;
  state.visible = state.visible && Enabled();
}

void UiRoot::SetReference(Vec2 size, float match) {
  _reference = size;
  _match = match;
  _showAll = false;
  FitToScreen();
}

void UiRoot::FitToScreen() {
  SceneObject& object = Object();
  if (object.Parent() && object.Parent()->GetAbove<UiRoot>()) return;

  const Vec2 screen = Screen::WorldArea().Extent();
  const Vec2 ratio = screen / _reference;
  // With a reference of 945x2048 and `_match` 1, a screen of 1890x1024 gives ratios 2 and 0.5, so
  // a scale of 0.5 and an extent of 3780x2048: the reference height exactly.
  const float scale = _showAll ? std::min(ratio.x, ratio.y)
                               : std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
  object.SetScale(scale);
  object.SetExtent(screen / scale);
}

}  // namespace engine
