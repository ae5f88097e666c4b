#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// On or off, in turn with every tap. It belongs to the nearest `ToggleGroup` above it.
class Toggle : public Selectable, public ClickListener {
 public:
  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;

  bool IsOn() const { return _isOn; }
  /// The others of its group go off, and say so, before it says that it is on.
  void SetOn(bool on);

  BoundEvent<bool> onValueChanged;

 protected:
  void OnCreate() override { ShowMark(); }

 private:
  void ShowMark();

  bool _isOn = false;
  /// Active while it is on.
  Ref<SceneObject> _mark;
};

/// Switching on a toggle below it switches the others off.
class ToggleGroup : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("allowSwitchOff", allowSwitchOff); }

  /// Among the active toggles.
  bool AnyOn() const;

  /// A tap on the toggle that is on switches it off.
  bool allowSwitchOff = false;
};

}  // namespace engine
