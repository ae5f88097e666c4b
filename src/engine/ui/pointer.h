#pragma once

#include <string>

#include "engine/input.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Screen pixels, y up.
struct PointerEvent {
  Vec2 position{0};
  /// The movement since the last frame; at the start of a drag, since the press.
  Vec2 delta{0};
  Vec2 press_position{0};
  /// Notches.
  Vec2 wheel{0};

  Vec2 WorldPosition() const;
};

// A component hears the pointer by implementing these. An event goes to the nearest object, at or
// above the front-most one hit, with a live listener of that kind, and to all such listeners on it.

class PressListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when a drag of another object takes the pointer away.
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~PressListener() = default;
};

class ClickListener {
 public:
  /// Pressed and released on it, with no drag of another object between.
  virtual void OnPointerClick(const PointerEvent&) = 0;

 protected:
  ~ClickListener() = default;
};

class DragListener {
 public:
  /// At the press, before it is known whether a drag follows.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};

class WheelListener {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;

 protected:
  ~WheelListener() = default;
};

/// Hears when its object becomes the selection, and the keys while it is.
class SelectionListener {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnKey(Key) {}
  virtual void OnText(const std::string& /*utf8*/) {}

 protected:
  ~SelectionListener() = default;
};

namespace Pointer {

/// What was last pressed, when that is selectable. Any other press clears it.
Ref<SceneObject> Selection();
void Select(Ref<SceneObject> object);

/// Hands this frame's input to the listeners.
void Dispatch();

}  // namespace Pointer
}  // namespace engine
