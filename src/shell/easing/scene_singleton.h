/*
 * Keeps one shared reference for each type, filled by a search of the scenes before a new object
 * is made, and cleared when that component is destroyed or the application quits.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace KivoCore::Easing {

/// A component that is found, or else made, on first use. It goes with its scene.
template <class T>
class SceneSingleton : public engine::Component {
 public:
  static T& instance() {
    if (!_instance) _instance = FindInScenes();
    if (!_instance) _instance = engine::SceneObject::Create(engine::TypeName(typeid(T))).Add<T>();
    return *_instance;
  }
  static bool HasInstance() { return bool(_instance); }
  static bool IsDestroyed() { return !HasInstance(); }

 protected:
  virtual void onDestruction() { StopRoutines(); }

  void OnAppQuit() override { Retire(); }
  void OnDestroy() override { Retire(); }
  void Retire() {
    onDestruction();
    // A second component of the type must not clear the reference to the first.
    if (_instance.Get() == this) _instance = nullptr;
  }

 private:
  // With the private constructor, this lets `T` itself build the base.
  friend T;
  SceneSingleton() = default;

  static engine::Ref<T> FindInScenes() {
    for (const engine::SceneObject* top : engine::Scenes::Tops()) {
      if (engine::Ref<T> found = top->GetBelow<T>()) return found;
    }
    return {};
  }

  static inline engine::Ref<T> _instance;
};

}  // namespace KivoCore::Easing
