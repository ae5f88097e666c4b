#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/data/codecs.h"
#include "engine/scene/routine.h"

namespace engine {

class SceneObject;

/// A piece of behaviour on a scene object. A type that content names, or that is copied, is
/// registered in its source file: `const ComponentType<Door> kType;`.
class Component : public Referable {
 public:
  Component() = default;

  /// Declares the fields that content sets and the operations that it binds. An override calls
  /// its base's first.
  virtual void Describe(Fields&) {}

  /// After content has set the fields, before the object is in a scene.
  virtual void OnFieldsRead() {}

  SceneObject& Object() const { return *_object; }
  std::string Label() const override;

  /// A component that is switched off gets no per-frame steps or events, and draws nothing.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in a scene.
  bool Live() const { return _live; }

  /// Takes it off its object at the end of the frame.
  void Remove();
  bool Removing() const { return _removing; }

  /// Runs the routine up to its first wait. It ends when the component is destroyed or its object
  /// deactivated; on an inactive object it does not start, and an error is logged.
  RoutineHandle Start(Routine routine);
  void StopRoutines();

  /// How its kind takes part in drawing. The stage asks only the components that do.
  enum class DrawingPart : uint8_t { None, Influences, Draws };
  DrawingPart Part() const { return _part; }

 protected:
  /// When the object is first active in a scene. Fields are set by then, throughout the new tree.
  virtual void OnCreate() {}
  /// Whenever `Live` changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, while live, before the first `OnFrame` and before it is first drawn.
  virtual void OnFirstFrame() {}
  /// The object's width or height changed.
  virtual void OnResize() {}
  virtual void OnAppFocus(bool /*focused*/) {}
  /// Before anything is destroyed at the end of the process.
  virtual void OnAppQuit() {}
  /// Only after `OnCreate`. Everything that goes with it is still usable.
  virtual void OnDestroy() {}

 private:
  friend class Drawable;
  friend class Influencer;
  friend class Lifecycle;
  friend class Rect;
  friend class SceneObject;

  explicit Component(DrawingPart part) : _part(part) {}

  // The per-frame steps, in order. These defaults take the component off the step's list.
  virtual void OnFrame() { _idle_steps |= kFrameStep; }
  /// After routines and tweens.
  virtual void OnAnimate() { _idle_steps |= kAnimateStep; }
  /// After layout, just before drawing.
  virtual void OnLateFrame() { _idle_steps |= kLateStep; }
  static constexpr int kFrameStep = 1, kAnimateStep = 2, kLateStep = 4;

  /// Brings `Live` in line with the object, calling the steps that are due.
  void Refresh();

  SceneObject* _object = nullptr;
  std::vector<RoutineHandle> _routines;
  int _idle_steps = 0;
  bool _enabled = true;
  bool _live = false;
  bool _created = false;
  bool _had_first_frame = false;
  bool _removing = false;
  bool _destroyed = false;
  DrawingPart _part = DrawingPart::None;
};

/// Component types by the name that content uses: the class's own, without namespaces.
namespace ComponentTypes {
using Factory = std::unique_ptr<Component> (*)();
void Register(const std::type_info& type, Factory factory);
/// These throw `DataError` for a type that is not registered.
std::unique_ptr<Component> Make(const std::string& name);
std::unique_ptr<Component> MakeLike(const Component& original);
}  // namespace ComponentTypes

template <class T>
struct ComponentType {
  ComponentType() {
    ComponentTypes::Register(typeid(T),
                             []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
  }
};

}  // namespace engine
