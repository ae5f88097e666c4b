/*
 * Turns a frame's input into calls on listeners in the scene. Keys and text go to the selection,
 * and pointer events to the nearest listener at or above the front-most object hit. A press picks
 * the receivers for the whole gesture, movement may turn it into a drag, and the release ends it
 * and forgets them. The selection lives in the same service, but changes through one function that
 * tells both sides.
 */
#include "engine/ui/pointer.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/render/stage.h"

namespace engine {

Vec2 PointerEvent::WorldPosition() const { return Screen::ToWorld(position); }

namespace Pointer {
namespace {

/// A small child's tap wobbles; less than this is no drag.
constexpr float kDragThresholdScreens = 0.012f;

template <class Listener>
Ref<SceneObject> Receiver(Ref<SceneObject> object) {
  while (object && !object->Notify<Listener>([](Listener&) {})) object = object->Parent();
  return object;
}

template <class Listener, class... Args>
void Tell(const Ref<SceneObject>& receiver, void (Listener::*handler)(Args...),
          const std::remove_cvref_t<Args>&... args) {
  if (receiver)
    receiver->Notify<Listener>([&](Listener& listener) { (listener.*handler)(args...); });
}

class Dispatcher : public Service {
 public:
  void Dispatch() {
    // The difference must be taken before the old position is overwritten.
    _event.delta = Input::PointerPosition() - _event.position;
    _event.position = Input::PointerPosition();
    if (selection && !selection->ActiveInScene()) Select({});

    bool interrupted = false;
    for (const InputEvent& input : Input::Events()) {
      if (input.kind == InputEvent::Kind::Key)
        Tell(selection, &SelectionListener::OnKey, input.key);
      if (input.kind == InputEvent::Kind::Text)
        Tell(selection, &SelectionListener::OnText, input.text);
      if (input.kind == InputEvent::Kind::Wheel) Wheel(input.value);
      if (input.kind == InputEvent::Kind::FocusLost) interrupted = true;
    }

    if (Input::PointerWentDown()) {
      Press();
    } else if (_event.delta != Vec2(0)) {
      Move();
    }
    // Tested apart from the press, so that a tap within one frame still gets both.
    if (Input::PointerWentUp()) Release(interrupted);
  }

  Ref<SceneObject> selection;

 private:
  Ref<SceneObject> FrontMost() const {
    const auto hits = Use<Stage>().ObjectsAt(_event.position);
    return hits.empty() ? nullptr : hits.front();
  }

  void Press() {
    _event.delta = Vec2(0);
    _event.press_position = _event.position;
    const Ref<SceneObject> hit = FrontMost();
    // A press on the selected object, or on a child that leaves selection to it, keeps the
    // selection.
    if (Receiver<SelectionListener>(hit) != selection) Select({});

    // These may be three different objects, such as a button inside a list that can be dragged.
    _pressed = Receiver<PressListener>(hit);
    _clicked = Receiver<ClickListener>(hit);
    _dragged = Receiver<DragListener>(hit);
    _dragging = false;
    Tell(_pressed, &PressListener::OnPointerDown, _event);
    Tell(_dragged, &DragListener::OnPotentialDrag, _event);
  }

  void Move() {
    if (!_dragged) return;
    if (!_dragging) {
      const Vec2 travel = _event.position - _event.press_position;
      // On a screen 1000 pixels high the pointer must travel 12 pixels.
      if (glm::length(travel) < kDragThresholdScreens * static_cast<float>(Screen::Height()))
        return;
      _dragging = true;
      PointerEvent start = _event;
      // The beginning reports the whole way since the press; the drag call that follows in the
      // same frame reports only that frame's movement.
      start.delta = travel;
      Tell(_dragged, &DragListener::OnBeginDrag, start);
      if (_pressed != _dragged)
        Tell(std::exchange(_pressed, {}), &PressListener::OnPointerUp, _event);
      if (_clicked != _dragged) _clicked = {};
    }
    Tell(_dragged, &DragListener::OnDrag, _event);
  }

  void Release(bool interrupted) {
    // Decided before the handlers run, since they may change what lies under the pointer.
    const bool click = !interrupted && _clicked && Receiver<ClickListener>(FrontMost()) == _clicked;
    Tell(_pressed, &PressListener::OnPointerUp, _event);
    if (click) Tell(_clicked, &ClickListener::OnPointerClick, _event);
    if (_dragging) Tell(_dragged, &DragListener::OnEndDrag, _event);
    _pressed = _clicked = _dragged = {};
  }

  void Wheel(Vec2 notches) const {
    // A copy keeps the notches out of later events.
    PointerEvent event = _event;
    event.wheel = notches;
    Tell(Receiver<WheelListener>(FrontMost()), &WheelListener::OnWheel, event);
  }

  PointerEvent _event;
  Ref<SceneObject> _pressed, _clicked, _dragged;
  bool _dragging = false;
};

}  // namespace

Ref<SceneObject> Selection() { return Use<Dispatcher>().selection; }

void Select(Ref<SceneObject> object) {
  // The new selection is stored before anyone is told, so handlers that ask for it see the new
  // one.
  const Ref<SceneObject> before = std::exchange(Use<Dispatcher>().selection, object);
  if (before == object) return;
  Tell(before, &SelectionListener::OnDeselect);
  Tell(object, &SelectionListener::OnSelect);
}

void Dispatch() { Use<Dispatcher>().Dispatch(); }

}  // namespace Pointer
}  // namespace engine
