#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/read_ahead.h"
#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace engine {

/// A node of a scene: a named rectangle with components and children, which it owns.
class SceneObject final : public Referable, public Rect {
 public:
  /// What stays the same when an object gets another parent.
  enum class Keep { WorldPlace, LocalPlace };
  enum class Search { ActiveOnly, AlsoInactive };
  /// Sets a new object up once it has its parent, before any of its components is created.
  using Prepare = std::function<void(SceneObject&)>;

  /// An object outside every scene; use `Create` or `Template::Spawn` for one inside.
  explicit SceneObject(std::string name) : name(std::move(name)) {}
  /// An empty object, as the last child of `parent` or, without one, in the active scene.
  static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
  /// Copies the object and all below it, with their declared fields. References to what was
  /// copied point into the copy.
  SceneObject& Copy(Ref<SceneObject> parent, const Prepare& prepare = {}) const;

  std::string name;
  std::string tag;
  /// A number for the game to group objects by; it has no part in drawing.
  int layer = 0;

  /// "Canvas/Screen/Play".
  std::string Path() const;
  std::string Label() const override { return Path(); }

  bool Active() const { return _active; }
  /// It and all its parents are active, in a loaded scene.
  bool ActiveInScene() const { return _active_in_scene; }
  void Activate(bool active = true);
  void Deactivate() { Activate(false); }

  /// At the end of the frame. Until then it works as before, and its children can be moved away.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  bool Destroying() const { return _destroying; }
  /// Moves it to the top of the objects that belong to no scene and outlive scene loads.
  void KeepAcrossScenes();

  /// Empty at the top of a scene.
  Ref<SceneObject> Parent() const;
  /// Becomes the last child. Without a parent it goes to the top of its scene.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPlace);
  bool IsWithin(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Throws when there is no such child.
  SceneObject& Child(int index) const { return *_children.at(index); }
  /// Asks for its memory ahead of a walk through the tree, which would otherwise wait on each
  /// object in turn.
  void Prefetch() const { ReadAhead(this, sizeof(SceneObject)); }
  /// Where it keeps the lists that a walk through the tree reads.
  std::array<std::span<const std::byte>, 2> Lists() const {
    return {std::as_bytes(std::span(_children)), std::as_bytes(std::span(_drawing))};
  }
  /// A list of its own, so the caller may move the children while walking it.
  std::vector<Ref<SceneObject>> Children() const;
  /// By a path of child names: "Image/Highlight".
  Ref<SceneObject> Find(std::string_view path) const;
  /// Later siblings draw over earlier ones.
  int SiblingIndex() const { return _sibling_index; }
  /// Clamped; the siblings between shift by one.
  void SetSiblingIndex(int index);
  void SwapWithSibling(SceneObject& sibling);

  /// On an active object the component is created at once.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  /// Those that take part in drawing, in the same order.
  const std::vector<Component*>& DrawingComponents() const { return _drawing; }

  /// The first component of the type. Searches pass over components that are being removed.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (T* found = Match<T>(*component)) return found;
    }
    return {};
  }
  /// On this object or the nearest above it.
  template <class T>
  Ref<T> GetAbove() const {
    for (const SceneObject* object = this; object; object = object->_parent) {
      if (Ref<T> found = object->Get<T>()) return found;
    }
    return {};
  }
  /// On this object and below it, in hierarchy order.
  template <class T>
  std::vector<Ref<T>> GetAllBelow(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> all;
    Visit(search, [&](SceneObject& object) {
      for (const auto& component : object._components) {
        if (T* found = Match<T>(*component)) all.emplace_back(found);
      }
    });
    return all;
  }
  template <class T>
  Ref<T> GetBelow(Search search = Search::ActiveOnly) const {
    const auto all = GetAllBelow<T>(search);
    return all.empty() ? Ref<T>() : all.front();
  }
  /// Calls `visit`, guarded, for each live component that implements the interface. Tells whether
  /// there was one.
  template <class Interface, class Visitor>
  bool Notify(Visitor&& visit) {
    bool any = false;
    for (size_t i = 0, count = _components.size(); i < count; ++i) {
      Component& component = *_components[i];
      if (Interface* listener = component.Live() ? Match<Interface>(component) : nullptr) {
        any = true;
        Guarded(component, [&] { visit(*listener); });
      }
    }
    return any;
  }
  /// This object and all below it, parents first. `visit` must not move any of them.
  void Visit(Search search, const std::function<void(SceneObject&)>& visit) const;

  /// Takes over a tree that was built outside the scenes, and creates its components.
  SceneObject& Adopt(std::unique_ptr<SceneObject> child, const Prepare& prepare = {});

 private:
  friend class Lifecycle;
  friend class Rect;
  friend class Scene;

  template <class T>
  static T* Match(Component& component) {
    return component.Removing() ? nullptr : dynamic_cast<T*>(&component);
  }
  SceneObject& Attach(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  void Renumber(int first, int last);
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Ref<Component>>& changed);

  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<Component*> _drawing;
  int _sibling_index = 0;
  bool _active = true;
  bool _active_in_scene = false;
  bool _is_scene_top = false;  // the unseen parent of a scene's top objects
  bool _held_back = false;     // while it is being prepared
  bool _destroying = false;
};

/// The start of a manager's `OnCreate`. The first of its kind fills `instance` and is kept across
/// scenes; any other gets false, and its object goes without another step.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& manager) {
  if (instance && instance != &manager) {
    manager.Object().Deactivate();
    manager.Object().Destroy();
    return false;
  }
  instance = manager;
  manager.Object().KeepAcrossScenes();
  return true;
}

/// The object that a path in content names. "." is `from` and ".." its parent; any other first
/// name is the nearest object so called: below `from`, else below its parent, and so on upwards.
/// Throws `DataError`.
SceneObject& ResolvePath(SceneObject& from, std::string_view path);

/// A reference is written as the path of its object.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Json& json, Ref<T>& value, const ReadContext& context) {
    value = nullptr;
    if (json::IsNull(json)) return;
    const auto path = FromJson<std::string>(json, context);
    if (!context.object) throw DataError("\"" + path + "\" refers to an object outside a scene");
    SceneObject& object = ResolvePath(*context.object, path);
    if constexpr (std::same_as<T, SceneObject>) {
      value = object;
    } else {
      value = object.Get<T>();
      if (!value) throw DataError("\"" + path + "\" has no " + TypeName(typeid(T)));
    }
  }
  static void Write(const Ref<T>& value, Json& json) {
    if (!value) return;
    if constexpr (std::same_as<T, SceneObject>) {
      Codec<std::string>::Write(value->Path(), json);
    } else {
      Codec<std::string>::Write(value->Object().Path(), json);
    }
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
    const auto copy = copies.find(from.Get());
    to = copy == copies.end() ? from : Ref<T>(static_cast<T*>(copy->second));
  }
};

}  // namespace engine
