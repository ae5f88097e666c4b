/*
 * Runs a drop-down whose open list is a temporary copy of the inactive `_list`. `Open` makes an
 * overlay, moves the copy into it and has one row made per option; a tapped row closes the list
 * and then sets the value. `_overlay` alone tells whether the list is open.
 */
#include "engine/ui/drop_down.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/ui_root.h"

namespace engine {
namespace {

const ComponentType<DropDown> kType;

constexpr int kOverlayOrder = 30000;

void KeepOnScreen(SceneObject& object) {
  const Box bounds = object.WorldBounds(), screen = Screen::WorldArea();
  // With a screen from 0 to 100, a list from -20 to 60 moves by 20 and ends at 80.
  object.SetWorldPosition(object.WorldPosition() + glm::max(screen.min - bounds.min, 0.0f) +
                          glm::min(screen.max - bounds.max, 0.0f));
}

}  // namespace

void DropDown::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("options", options);
  fields.Add("value", _value);
  fields.Add("caption", caption);
  fields.Add("list", _list);
  fields.Add("onValueChanged", onValueChanged);
}

void DropDown::OnPointerClick(const PointerEvent&) {
  if (interactable) Open();
}

void DropDown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void DropDown::SetValue(int index) {
  // With three options 5 becomes 2 and -4 becomes -1; without options the result is -1. The
  // caption is refreshed even when the index stays the same.
  index = std::clamp(index, -1, static_cast<int>(options.size()) - 1);
  const bool changed = std::exchange(_value, index) != index;
  ShowChoice();
  if (changed) onValueChanged.Raise(_value);
}

void DropDown::ShowChoice() {
  if (caption && _value >= 0 && _value < std::ssize(options))
    show_option(*caption, options[_value]);
}

void DropDown::Open() {
  // Empty options must stop here, since `FillRows` subtracts 1 from their unsigned count.
  if (IsOpen() || options.empty()) return;
  _overlay = MakeOverlay();
  SceneObject& list = _list->Copy(_list->Parent());
  // Read under the old parent, then set again once the anchor no longer ties the list to the
  // overlay's size.
  const Vec2 extent = list.Extent();
  list.SetParent(_overlay);
  const Vec2 position = list.Position();
  list.SetAnchor(Vec2(0.5f));
  list.SetOwnSize(extent);
  list.SetPosition(position);
  // Must precede `FillRows`, whose search for the pattern row covers active objects only.
  list.Activate();
  FillRows(list);
  KeepOnScreen(list);
}

void DropDown::Close() {
  // The overlay lasts until the end of the frame, so a row's click handler can finish after
  // closing it.
  if (_overlay) _overlay->Destroy();
  _overlay = nullptr;
}

/// Under the outermost root, where no mask cuts it.
SceneObject& DropDown::MakeOverlay() {
  Ref<SceneObject> top = Object();
  Depth depth{.order = kOverlayOrder};
  // Ends at the outermost root, with a layer no lower than that of any root on the way.
  for (Ref<SceneObject> above = top; above; above = above->Parent()) {
    if (const Ref<UiRoot> root = above->Get<UiRoot>()) {
      top = above;
      depth.layer = std::max(depth.layer, root->depth.layer);
    }
  }
  SceneObject& overlay = SceneObject::Create("DropDownOverlay", top);
  overlay.Fill();
  overlay.Add<UiRoot>().depth = depth;
  overlay.Add<TouchArea>();
  auto& outside = overlay.Add<Button>();
  outside.feedback = Feedback::None;
  outside.onClick.Subscribe(*this, &DropDown::Close);
  return overlay;
}

void DropDown::FillRows(SceneObject& list) {
  SceneObject& pattern = list.GetBelow<Button>()->Object();
  const float height = pattern.Height();
  const float below_top = list.Area().max.y - pattern.Position().y;
  const float growth = height * (options.size() - 1);
  SetExtentAlong(list, kVertical, list.Height() + growth);
  // Keeps the top edge in place. Four rows of 40 add 120; with a pivot at 0.5 half of that would
  // go upwards, so the offset drops by 60.
  list.SetOffset(list.Offset() - Vec2(0, growth * (1 - list.Pivot().y) * list.Scale().y));

  for (int index = 0; index < std::ssize(options); ++index) {
    SceneObject& row = pattern.Copy(list);
    row.name = fmt::format("Option{}", index);
    SetExtentAlong(row, kVertical, height);
    row.SetPosition({row.Position().x, list.Area().max.y - below_top - index * height});
    show_option(*row.GetBelow<Text>(), options[index]);
    row.Get<Button>()->onClick.Subscribe(*this, [this, index] {
      Close();
      SetValue(index);
    });
  }
  pattern.Deactivate();
}

}  // namespace engine
