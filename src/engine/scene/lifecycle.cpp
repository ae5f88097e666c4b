/*
 * Drives the components' steps and frees what has been doomed. Enrolled components sit in three
 * lists, and `Run` passes over those without a first frame behind them. Dooming only queues;
 * `DestroyPending` later runs the last steps through `WindUp`, then frees. The lists hold `Ref`s,
 * which may have gone empty by the time they are read.
 */
#include "engine/scene/lifecycle.h"

#include "engine/base/clock.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

template <class Step>
void ForEachLiveComponent(Step step) {
  for (SceneObject* top : Scenes::Tops()) {
    for (const Ref<Component>& component : top->GetAllBelow<Component>()) {
      if (component->Live()) Guarded(*component, [&] { step(*component); });
    }
  }
}

}  // namespace

void Lifecycle::Enrol(Component& component) {
  for (Components* list : {&_frame, &_animate, &_late}) list->emplace_back(component);
}

void Lifecycle::RunFirstFrames() {
  while (HasNewcomers()) {
    // Taking the list out lets a first frame add further newcomers, which the outer loop then
    // serves as well.
    for (const Ref<Component>& component : std::exchange(_newcomers, {})) {
      if (!component || !component->_live) continue;
      // Set before the call, so a component that was queued twice still gets one first frame.
      if (std::exchange(component->_had_first_frame, true)) continue;
      Guarded(*component, [&] { component->OnFirstFrame(); });
    }
  }
}

void Lifecycle::Run(Components& components, int step_bit, void (Component::*step)()) {
  // A step may enrol components and so reallocate the list. They wait for the next call, since the
  // count is taken beforehand.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i].Get();
    if (component && component->_live && component->_had_first_frame) {
      Guarded(*component, [&] { (component->*step)(); });
    }
  }
  std::erase_if(components, [&](const Ref<Component>& component) {
    return !component || (component->_idle_steps & step_bit) != 0;
  });
}

void Lifecycle::ReportFocus(bool focused) {
  ForEachLiveComponent([&](Component& component) { component.OnAppFocus(focused); });
}

void Lifecycle::ReportQuit() {
  ForEachLiveComponent([](Component& component) { component.OnAppQuit(); });
}

void Lifecycle::DestroyPending() {
  // Last steps may doom further things, which go in the same frame.
  for (bool again = true; again;) {
    again = false;
    for (const Ref<Component>& component : std::exchange(_doomed_components, {})) {
      if (!component) continue;
      again = true;
      WindUp(*component);
      // `_drawing` holds plain pointers, so the entry must go before the component is freed.
      std::erase(component->Object()._drawing, component.Get());
      std::erase_if(component->Object()._components,
                    [target = component.Get()](const auto& held) { return held.get() == target; });
    }
    for (Doomed& doomed : std::exchange(_doomed_objects, {})) {
      if (!doomed.object) continue;
      // Not due yet: it is queued again without setting `again`, or the loop would spin until its
      // time came.
      if (doomed.time > Clock::Time()) {
        _doomed_objects.push_back(std::move(doomed));
        continue;
      }
      again = true;
      WindUp(*doomed.object);
      // The returned owner is dropped, which frees the object and its children.
      doomed.object->Detach();
    }
  }
}

void Lifecycle::WindUp(SceneObject& object) {
  std::vector<Ref<SceneObject>> taken_along;
  // Last steps may add or move components, so the tree is searched again until none is left
  // undestroyed.
  for (bool again = true; again;) {
    Components remaining;
    object.Visit(SceneObject::Search::AlsoInactive, [&](SceneObject& inner) {
      if (!std::exchange(inner._destroying, true)) taken_along.emplace_back(inner);
      for (const auto& component : inner._components) {
        if (!component->_destroyed) remaining.emplace_back(*component);
      }
    });
    again = !remaining.empty();
    for (const Ref<Component>& component : remaining) {
      if (component->Object().IsWithin(object)) WindUp(*component);
    }
  }
  // What a last step has moved away lives on, and can be destroyed another time.
  for (const Ref<SceneObject>& inner : taken_along) inner->_destroying = inner->IsWithin(object);
}

void Lifecycle::WindUp(Component& component) {
  if (std::exchange(component._destroyed, true)) return;
  component.Refresh();
  if (component._created) Guarded(component, [&] { component.OnDestroy(); });
  component.StopRoutines();
}

}  // namespace engine
