/*
 * Mirrors an object's layout from left to right when the language's direction differs from the
 * state it is in. Children that a layout group places are mirrored through the group's own
 * settings; the others get new anchors, pivot and offset. Each step undoes itself when repeated,
 * so a second `Flip` restores the first layout.
 */
#include "shell/localization/flip_layout.h"

#include "engine/ui/layout_groups.h"
#include "shell/localization/localization_manager.h"

namespace KivoCore {

using namespace engine;

namespace {

const ComponentType<FlipLayout> kType;
const ComponentType<FlipParams> kParamsType;

void FlipChild(SceneObject& child) {
  const Ref<FlipParams> params = child.Get<FlipParams>();
  // Without `FlipParams` the defaults hold: everything moves to the other side, but the picture is
  // not mirrored.
  const FlipParams::FlipParam param = params ? params->param : FlipParams::FlipParam();
  if (param.dontFlip) return;

  const Vec2 position = child.Offset();
  Box anchors = child.Anchors();
  // Just a child pinned to the left or right edge changes its anchors, from 0 to 1 or back. One
  // that stretches between two anchors keeps them.
  const bool at_an_edge = anchors.Extent().x == 0 && (anchors.min.x == 0 || anchors.min.x == 1);
  if (!param.dontChangeAnchor && at_an_edge) {
    anchors.min.x = anchors.max.x = 1 - anchors.min.x;
    child.SetAnchors(anchors);
  }
  // A pivot of 0.25 becomes 0.75.
  if (!param.dontChangePivot) child.SetPivot({1 - child.Pivot().x, child.Pivot().y});
  if (!param.dontChangePosition) child.SetOffset({-position.x, position.y});
  if (param.mirror) child.SetScale(child.Scale() * Vec2(-1, 1));
}

GridLayout::Corner Mirrored(GridLayout::Corner corner) {
  return static_cast<GridLayout::Corner>(static_cast<int>(corner) ^
                                         1);  // Left and right alternate.
}

}  // namespace

void FlipLayout::OnEnable() {
  // Enabling the object again in the same direction changes nothing.
  if (LocalizationManager::IsRightToLeft() != _flipped) Flip();
}

void FlipLayout::Flip() {
  _flipped = !_flipped;
  const Ref<LayoutGroup> group = Object().Get<LayoutGroup>();
  for (const Ref<SceneObject>& child : Object().Children()) {
    const Ref<LayoutElement> element = child->Get<LayoutElement>();
    // A child that the group ignores is placed by its own anchors, as if there were no group.
    if (!group || (element && element->ignore)) FlipChild(*child);
  }
  if (!group) return;
  const Ref<GridLayout> grid = group.As<GridLayout>();
  if (grid) grid->startCorner = Mirrored(grid->startCorner);
  if (group.As<HorizontalLayout>()) {
    // Bringing each child to the front in turn reverses the row: A, B, C becomes C, B, A.
    for (const Ref<SceneObject>& child : Object().Children()) child->SetSiblingIndex(0);
  }
  if (!grid || gridChildAlignment) group->alignment = engine::Mirrored(group->alignment);
}

void FlipParams::FlipParam::Describe(Fields& fields) {
  fields.Add("dontFlip", dontFlip);
  fields.Add("dontChangeAnchor", dontChangeAnchor);
  fields.Add("dontChangePivot", dontChangePivot);
  fields.Add("dontChangePosition", dontChangePosition);
  fields.Add("mirror", mirror);
}

}  // namespace KivoCore
