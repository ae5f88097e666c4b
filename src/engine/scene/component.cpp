/*
 * Takes components through their life and keeps the registry that makes them. `Refresh` compares
 * the flags with the object's state and calls the steps that are due. The registry holds a factory
 * by name, for content, and by type, for copies.
 */
#include "engine/scene/component.h"

#include <map>
#include <typeindex>

#include "engine/scene/lifecycle.h"

namespace engine {

std::string Component::Label() const {
  return fmt::format("{} on {}", Referable::Label(), _object ? _object->Path() : "nothing");
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Remove() {
  if (!std::exchange(_removing, true)) Use<Lifecycle>().Doom(*this);
}

RoutineHandle Component::Start(Routine routine) {
  if (_destroyed) return {};
  if (!_object->ActiveInScene()) {
    Log::Error(fmt::format("A routine can't start on the inactive [{}]", Label()));
    return {};
  }
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.Running(); });
  return Routines::Start(*this, std::move(routine), _routines);
}

void Component::StopRoutines() {
  // The list is emptied before the first `Stop`, so nothing that runs meanwhile can change it
  // under the loop.
  for (const RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

void Component::Refresh() {
  const auto in_scene = [this] { return _object && _object->ActiveInScene() && !_destroyed; };
  if (in_scene() && !_created && !_removing) {
    // Set before `OnCreate` is called, which may come back here through `SetEnabled` and must not
    // be run twice.
    _created = true;
    Use<Lifecycle>().Enrol(*this);
    Guarded(*this, [this] { OnCreate(); });
  }
  // Asks `in_scene` again, since `OnCreate` may have deactivated the object.
  const bool live = in_scene() && _created && _enabled;
  if (std::exchange(_live, live) != live) {
    if (live && !_had_first_frame) Use<Lifecycle>().AwaitFirstFrame(*this);
    Guarded(*this, [&] { live ? OnEnable() : OnDisable(); });
  }
  if (!in_scene()) StopRoutines();
}

namespace ComponentTypes {
namespace {

struct Registry {
  std::multimap<std::string, Factory> by_name;
  std::map<std::type_index, Factory> by_type;
};

Registry& TheRegistry() {
  // Made on first use, because registrations run from static objects in other source files, whose
  // order isn't fixed.
  static Registry registry;
  return registry;
}

}  // namespace

void Register(const std::type_info& type, Factory factory) {
  // A type registered twice counts once. Two types of the same name are both kept, and `Make`
  // throws when that name is used.
  if (TheRegistry().by_type.emplace(type, factory).second) {
    TheRegistry().by_name.emplace(TypeName(type), factory);
  }
}

std::unique_ptr<Component> Make(const std::string& name) {
  const auto [first, last] = TheRegistry().by_name.equal_range(name);
  if (first == last) throw DataError("unknown component type");
  if (std::next(first) != last) throw DataError("two component types have this name");
  return first->second();
}

std::unique_ptr<Component> MakeLike(const Component& original) {
  // `typeid` gives the type of the object itself, not `Component`, so a derived type that isn't
  // registered is not copied as its base.
  const auto found = TheRegistry().by_type.find(typeid(original));
  if (found == TheRegistry().by_type.end()) {
    throw DataError(
        fmt::format("[{}] can't be copied: its type is not registered", original.Label()));
  }
  return found->second();
}

}  // namespace ComponentTypes
}  // namespace engine
