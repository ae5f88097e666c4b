/*
 * Passes a toggle's changes on to the animator's flag and, when it goes on, to the static event.
 */
#include "salon_model/strip/toggle_item.h"

#include "engine/motion/animator.h"
#include "engine/ui/toggle.h"

using namespace engine;

namespace {
const ComponentType<ToggleItem> kType;
}

void ToggleItem::Describe(Fields& fields) {
  Item::Describe(fields);
  fields.Add("toggleItemKind", toggleItemKind);
  fields.Operation("OnValueChanged", this, &ToggleItem::OnValueChanged);
}

void ToggleItem::OnValueChanged(bool value) {
  // Switching the last one back on leaves here at once, so this call neither changes the flag nor
  // raises the event.
  if (!value && !Object().GetAbove<ToggleGroup>()->AnyOn())
    return Object().Get<Toggle>()->SetOn(true);
  Object().Get<Animator>()->SetFlag("Value", value);
  if (value) ToggleSwitchToOnHandler.Raise(*this);
}
