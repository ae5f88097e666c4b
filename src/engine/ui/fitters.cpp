/*
 * Sizes objects by their content or by a fixed ratio. `ContentFitter` sets one axis per call from
 * the measured sizes, while `AspectFitter` ignores the axis and derives one side from the other or
 * both from the parent.
 */
#include "engine/ui/fitters.h"

#include <algorithm>

namespace engine {
namespace {

const ComponentType<ContentFitter> kContentFitter;
const ComponentType<AspectFitter> kAspectFitter;

}  // namespace

void ContentFitter::Describe(Fields& fields) {
  fields.Add("width", width);
  fields.Add("height", height);
}

float ContentFitter::Wanted(Axis axis) const {
  const Fit fit = axis == kHorizontal ? width : height;
  if (fit == Fit::Free) return Object().Extent()[axis];
  const LayoutSizes sizes = MeasureObject(Object(), axis);
  return fit == Fit::Min ? sizes.min : sizes.preferred;
}

void AspectFitter::Describe(Fields& fields) {
  fields.Add("mode", mode);
  fields.Add("ratio", ratio);
}

void AspectFitter::Arrange(Axis) {
  SceneObject& object = Object();
  // Also turns away NaN, which `ratio <= 0` would let through.
  if (!(ratio > 0)) return;
  if (mode == Mode::HeightFromWidth) {
    SetExtentAlong(object, kVertical, object.Width() / ratio);
  } else if (mode == Mode::WidthFromHeight) {
    SetExtentAlong(object, kHorizontal, object.Height() * ratio);
  } else if (const Ref<SceneObject> parent = object.Parent()) {
    // Both are heights. For a 300 by 100 parent and ratio 2 they are 100 and 150, giving 200 by
    // 100 inside or 300 by 150 to cover.
    const auto [inside, cover] = std::minmax({parent->Width() / ratio, parent->Height()});
    object.SetAnchor(object.Pivot());
    object.SetOffset(Vec2(0));
    object.SetOwnSize(Vec2(ratio, 1) * (mode == Mode::InsideParent ? inside : cover));
  }
}

}  // namespace engine
