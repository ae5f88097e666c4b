#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/bound_event.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Becomes the selection when pressed. A graphic on its own object is made touchable.
class Selectable : public Influencer, public PressListener, public SelectionListener {
 public:
  enum class Feedback { None, Shrink };

  void Describe(Fields& fields) override;
  void OnFieldsRead() override;
  void Influence(DrawState& state) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// Off, it still stops the pointer but does nothing, and looks faded.
  bool interactable = true;
  Feedback feedback = Feedback::None;

 protected:
  void OnDisable() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);
  /// From 0, at rest, to 1, fully pressed in.
  float Squeeze() const;

  bool _pressed = false;
  float _squeeze_at_change = 0;
  double _change_time = 0;
};

/// Shrinks a little under the finger.
class Button : public Selectable, public ClickListener {
 public:
  Button() { feedback = Feedback::Shrink; }
  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;

  BoundEvent<> onClick;
};

}  // namespace engine
