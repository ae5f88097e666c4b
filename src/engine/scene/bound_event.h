#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A call that content wires up: "Operation", "Operation(7)" or "Path/To/Object:Operation". Without
/// a path it goes to the nearest component, on the own object or above, that declares the
/// operation. The argument is JSON; without one the operation gets the event's value.
struct Binding {
  Ref<Component> target;
  std::string operation;
  std::string argument;

  /// "Operation" or "Operation(7)".
  std::string Text() const;
  void Call(const std::string& value_json) const;
};

template <>
struct Codec<Binding> {
  static void Read(const Json& json, Binding& value, const ReadContext& context);
  static void Write(const Binding& value, Json& json);
  static void Copy(const Binding& from, Binding& to, const CopyMap& copies);
};

/// An event, of one value at most, that is also a field: a list of bindings, which are called
/// before the handlers that code subscribed.
template <class... Value>
class BoundEvent : public Event<Value...> {
 public:
  void Raise(Value... value) const {
    for (const Binding& binding : bindings) {
      std::string value_json = "null";
      ((value_json = ToJsonText(value)), ...);
      binding.Call(value_json);
    }
    Event<Value...>::Raise(value...);
  }

  std::vector<Binding> bindings;
};

template <class... Value>
struct Codec<BoundEvent<Value...>> {
  using List = Codec<std::vector<Binding>>;
  using T = BoundEvent<Value...>;
  static void Read(const Json& json, T& event, const ReadContext& context) {
    List::Read(json, event.bindings, context);
  }
  static void Write(const T& event, Json& json) { List::Write(event.bindings, json); }
  static void Copy(const T& from, T& to, const CopyMap& copies) {
    List::Copy(from.bindings, to.bindings, copies);
  }
};

}  // namespace engine
