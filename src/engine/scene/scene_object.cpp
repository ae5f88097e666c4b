/*
 * Keeps the tree of scene objects: creating, copying, moving, finding and activating them. A
 * parent owns its children, and each child knows its index there, which `Attach`, `Detach` and the
 * sibling methods keep in step. `Attach` and `Detach` leave activity alone; their callers refresh
 * it once the object is in place. Destruction is only queued here, for `Lifecycle` to carry out.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// Takes the first name off a path.
std::string_view PopName(std::string_view& path) {
  // "a/b/c" yields "a" and leaves "b/c"; a path without a slash yields itself and leaves nothing.
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  path = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  return name;
}

// Searches breadth first, so a nearer object wins over a deeper one and an earlier sibling over a
// later one at the same depth. The top itself is tried last. Inactive objects count too.
Ref<SceneObject> ShallowestNamed(SceneObject& top, std::string_view name) {
  for (std::deque<SceneObject*> open{&top}; !open.empty(); open.pop_front()) {
    const SceneObject& object = *open.front();
    for (int i = 0; i < object.ChildCount(); ++i) {
      if (object.Child(i).name == name) return object.Child(i);
      open.push_back(&object.Child(i));
    }
  }
  return top.name == name ? &top : nullptr;
}

using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

// Builds the copy outside every scene, where nothing in it counts as active, so its components
// don't come to life while the tree is incomplete. Objects and components on their way out are
// skipped. Field values are left to the caller.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, CopyMap& copies,
                                      ComponentPairs& components) {
  auto copy = std::make_unique<SceneObject>(original.name);
  copies[&original] = copy.get();
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->Activate(original.Active());
  copy->CopyGeometry(original);
  for (const auto& component : original.Components()) {
    if (component->Removing()) continue;
    Component& added = copy->Add(ComponentTypes::MakeLike(*component));
    added.SetEnabled(component->Enabled());
    copies[component.get()] = &added;
    components.emplace_back(component.get(), &added);
  }
  for (int i = 0; i < original.ChildCount(); ++i) {
    if (!original.Child(i).Destroying())
      copy->Adopt(CopyTree(original.Child(i), copies, components));
  }
  return copy;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  return Scenes::OrActiveTop(parent).Adopt(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& SceneObject::Copy(Ref<SceneObject> parent, const Prepare& prepare) const {
  CopyMap copies;
  ComponentPairs components;
  std::unique_ptr<SceneObject> copy = CopyTree(*this, copies, components);
  // Fields are copied only when the whole tree exists, so `copies` already has an entry for every
  // object and component in it, whatever order they refer to each other in.
  for (const auto& [from, to] : components) Fields::Of(*from).CopyTo(Fields::Of(*to), copies);
  return Scenes::OrActiveTop(parent).Adopt(std::move(copy), prepare);
}

// The scene's top is left out, since `Parent` doesn't report it.
std::string SceneObject::Path() const { return Parent() ? _parent->Path() + "/" + name : name; }

void SceneObject::Activate(bool active) {
  _active = active;
  RefreshActivity();
}

void SceneObject::Destroy() {
  // The flag keeps a second call from queueing the object again. A time of 0 makes it due at the
  // next `DestroyPending`; until then it stays in the tree.
  if (!std::exchange(_destroying, true)) Use<Lifecycle>().Doom(*this, 0);
}

void SceneObject::DestroyAfter(float seconds) {
  // `_destroying` stays unset, so an earlier `Destroy` still works; the later entry then finds its
  // `Ref` empty and is skipped.
  Use<Lifecycle>().Doom(*this, Clock::Time() + seconds);
}

void SceneObject::DestroyChildren() {
  // `Destroy` only queues, so the list doesn't change under the loop.
  for (const auto& child : _children) child->Destroy();
}

void SceneObject::KeepAcrossScenes() { SetParent(Scenes::Kept().Top()); }

Ref<SceneObject> SceneObject::Parent() const {
  return _parent && !_parent->_is_scene_top ? _parent : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  if (!parent) {
    // Without a parent the object goes to the root of its present tree.
    for (parent = this; parent->_parent;) parent = parent->_parent;
  }
  // `IsWithin` counts the object itself, so this also rejects making it its own parent.
  if (parent->IsWithin(*this)) throw std::logic_error("an object can't lie inside itself");

  // World values must be read before `Detach`, which cuts the link to the old parent.
  const Vec2 position = WorldPosition(), extent = Extent();
  const float angle = WorldAngle();
  const Vec2 outer_scale = _parent->WorldScale();
  parent->Attach(Detach());
  if (keep == Keep::WorldPlace) {
    const Vec2 inner_scale = parent->WorldScale();
    // A scale of 1 under a parent of world scale 2 becomes 0.5 under one of scale 4, which looks
    // the same size. A parent scaled to zero would divide by zero, so the scale is then kept.
    if (inner_scale.x > 0 && inner_scale.y > 0) SetScale(Scale() * outer_scale / inner_scale);
    // The anchors now span part of another parent, so the own size is worked out anew to give the
    // old extent.
    SetExtent(extent);
    SetWorldPosition(position);
    SetWorldAngle(angle);
  }
  // Comes last, so that components switched on or off see the final place. A move between two
  // active parents changes nothing for them.
  RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(_children.size());
  // The result is a separate list, so a caller may move or remove children while going through it.
  for (const auto& child : _children) children.emplace_back(*child);
  return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const std::string_view first = PopName(path);
  for (const auto& child : _children) {
    // The first child of that name decides; a later namesake isn't tried if the rest of the path
    // fails.
    if (child->name == first) return path.empty() ? Ref(*child) : child->Find(path);
  }
  return {};
}

void SceneObject::SetSiblingIndex(int index) {
  const auto siblings = _parent->_children.begin();
  const int from = _sibling_index, to = std::clamp(index, 0, _parent->ChildCount() - 1);
  const int first = std::min(from, to), last = std::max(from, to);
  // Shifts the objects in between by one place. With A B C D, moving index 1 to 3 gives A C D B,
  // and moving 3 to 1 gives A D B C.
  std::rotate(siblings + first, siblings + (from < to ? first + 1 : last), siblings + last + 1);
  _parent->Renumber(first, last);
}

void SceneObject::SwapWithSibling(SceneObject& sibling) {
  if (sibling._parent != _parent) throw std::logic_error("only siblings can swap places");
  std::swap(_parent->_children[_sibling_index], _parent->_children[sibling._sibling_index]);
  std::swap(_sibling_index, sibling._sibling_index);
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  if (added.Part() != Component::DrawingPart::None) _drawing.push_back(&added);
  added._object = this;
  // May run the component's steps, so its object and its place in `_drawing` are set beforehand.
  added.Refresh();
  return added;
}

// Visits an object before its children. The starting object is visited even when inactive, but
// below it an inactive child hides its whole subtree unless `AlsoInactive` is given. The visitor
// must not add or remove siblings of the visited object, as the loop over them is still running.
void SceneObject::Visit(Search search, const std::function<void(SceneObject&)>& visit) const {
  visit(const_cast<SceneObject&>(*this));
  for (const auto& child : _children) {
    if (child->_active || search == Search::AlsoInactive) child->Visit(search, visit);
  }
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child, const Prepare& prepare) {
  SceneObject& adopted = Attach(std::move(child));
  if (prepare) {
    // While held back the object counts as inactive, so `prepare` can set up fields before any
    // component in it becomes active.
    adopted._held_back = true;
    Guarded(adopted, [&] { prepare(adopted); });
    adopted._held_back = false;
  }
  adopted.RefreshActivity();
  return adopted;
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> child) {
  SceneObject& attached = *_children.emplace_back(std::move(child));
  attached._parent = this;
  attached._outer = this;
  attached._sibling_index = ChildCount() - 1;
  attached.Invalidate();
  // The anchors' span depends on the new parent, so the extent may change even though no setter
  // was called.
  attached.Remeasure();
  return attached;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = _parent->_children;
  std::unique_ptr<SceneObject> self = std::move(siblings[_sibling_index]);
  siblings.erase(siblings.begin() + _sibling_index);
  // The later siblings have moved down by one. If the last child left, the range is empty and
  // nothing is renumbered.
  _parent->Renumber(_sibling_index, _parent->ChildCount() - 1);
  _parent = nullptr;
  _outer = nullptr;
  return self;
}

void SceneObject::Renumber(int first, int last) {
  for (int i = first; i <= last; ++i) _children[i]->_sibling_index = i;
}

void SceneObject::RefreshActivity() {
  // The whole tree changes first, so that no component's step sees it half done.
  std::vector<Ref<Component>> changed;
  CollectActivityChanges(changed);
  for (const Ref<Component>& component : changed) component->Refresh();
}

void SceneObject::CollectActivityChanges(std::vector<Ref<Component>>& changed) {
  const bool active =
      _active && !_held_back && (_is_scene_top || (_parent && _parent->_active_in_scene));
  // Activity below depends on this object only through `_active_in_scene`, so an unchanged value
  // leaves the whole subtree as it is.
  if (std::exchange(_active_in_scene, active) == active) return;
  for (const auto& component : _components) changed.emplace_back(*component);
  for (const auto& child : _children) child->CollectActivityChanges(changed);
}

// Walks a path from an object, where "." stays and ".." goes to the parent. A plain name in first
// place is searched for widely, and any later one only among direct children: "Door/Knob" finds a
// Door nearby and then its child, while "./Door" accepts only a child of `from`. An empty path
// gives `from` itself.
SceneObject& ResolvePath(SceneObject& from, std::string_view path) {
  std::string_view rest = path;
  Ref<SceneObject> found = from;
  for (bool first = true; found && !rest.empty(); first = false) {
    const std::string_view name = PopName(rest);
    if (name == "..") {
      found = found->Parent();
    } else if (name != "." && !first) {
      found = found->Find(name);
    } else if (name != ".") {
      found = nullptr;
      // Searches the object's own subtree first, then that of each ancestor in turn, so the
      // closest surroundings win. `Parent` ends the climb below the scene's top.
      for (Ref<SceneObject> top = from; top && !found; top = top->Parent()) {
        found = ShallowestNamed(*top, name);
      }
    }
  }
  if (!found) throw DataError(fmt::format("there is no object \"{}\"", path));
  return *found;
}

}  // namespace engine
