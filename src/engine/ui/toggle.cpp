/*
 * Flips a toggle on a click and keeps at most one toggle on in a group as it is switched on, by
 * looking up the members afresh each time.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine {
namespace {

const ComponentType<Toggle> kToggle;
const ComponentType<ToggleGroup> kToggleGroup;

std::vector<Ref<Toggle>> MembersOf(const ToggleGroup& group, SceneObject::Search search) {
  auto toggles = group.Object().GetAllBelow<Toggle>(search);
  // A toggle below a nested group belongs to that one, not to this.
  std::erase_if(toggles, [&](const Ref<Toggle>& toggle) {
    return toggle->Object().GetAbove<ToggleGroup>() != &group;
  });
  return toggles;
}

}  // namespace

void Toggle::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("isOn", _isOn);
  fields.Add("mark", _mark);
  fields.Add("onValueChanged", onValueChanged);
  fields.Operation("SetOn", this, &Toggle::SetOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const Ref<ToggleGroup> group = Object().GetAbove<ToggleGroup>();
  // Without allowSwitchOff, a tap cannot leave the group with none on; SetOn(false) still can.
  const bool held_on = _isOn && group && !group->allowSwitchOff;
  if (interactable && !held_on) SetOn(!_isOn);
}

void Toggle::SetOn(bool on) {
  // Toggles already off stop here, so they raise no event when another goes on.
  if (on == _isOn) return;
  _isOn = on;
  ShowMark();
  if (const Ref<ToggleGroup> group = Object().GetAbove<ToggleGroup>(); group && on) {
    for (const Ref<Toggle>& other : MembersOf(*group, SceneObject::Search::AlsoInactive)) {
      if (other != this) other->SetOn(false);
    }
  }
  onValueChanged.Raise(on);
}

void Toggle::ShowMark() {
  if (_mark) _mark->Activate(_isOn);
}

bool ToggleGroup::AnyOn() const {
  return std::ranges::any_of(MembersOf(*this, SceneObject::Search::ActiveOnly),
                             [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
}

}  // namespace engine
