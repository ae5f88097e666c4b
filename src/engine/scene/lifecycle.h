#pragma once

#include <vector>

#include "engine/base/service.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Calls the components' steps, in the order in which the components were created, and carries out
/// destruction.
class Lifecycle : public Service {
 public:
  void Enrol(Component& component);
  void AwaitFirstFrame(Component& component) { _newcomers.emplace_back(component); }

  bool HasNewcomers() const { return !_newcomers.empty(); }
  void RunFirstFrames();
  void RunFrameSteps() { Run(_frame, Component::kFrameStep, &Component::OnFrame); }
  void RunAnimateSteps() { Run(_animate, Component::kAnimateStep, &Component::OnAnimate); }
  void RunLateSteps() { Run(_late, Component::kLateStep, &Component::OnLateFrame); }
  void ReportFocus(bool focused);
  void ReportQuit();

  void Doom(SceneObject& object, double time) { _doomed_objects.push_back({object, time}); }
  void Doom(Component& component) { _doomed_components.emplace_back(component); }
  void DestroyPending();
  /// Runs the last steps of everything in and below the object, which may be freed afterwards.
  static void WindUp(SceneObject& object);

 private:
  using Components = std::vector<Ref<Component>>;
  struct Doomed {
    Ref<SceneObject> object;
    double time;
  };

  static void Run(Components& components, int step_bit, void (Component::*step)());
  static void WindUp(Component& component);

  Components _newcomers, _frame, _animate, _late;
  std::vector<Doomed> _doomed_objects;
  Components _doomed_components;
};

}  // namespace engine
