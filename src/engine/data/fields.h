#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/data/json_fwd.h"

namespace engine {

class Referable;
class SceneObject;

struct ReadContext {
  /// Content is strict: an unknown key or a value of the wrong kind is an error. Outside data is
  /// not: unknown keys and nulls are passed over, and numbers and texts stand in for each other.
  bool strict = false;
  /// Where paths to other objects start.
  SceneObject* object = nullptr;
};

/// Originals to their copies, while a tree of objects is copied.
using CopyMap = std::unordered_map<const Referable*, Referable*>;

/// How values of one type are read, written and copied; see "engine/data/codecs.h".
template <class T>
struct Codec;

/// What a component or a plain record declares in `void Describe(Fields&)`. The one declaration
/// loads it from JSON, writes it to JSON and copies it.
class Fields {
 public:
  /// Takes the bound argument, or the event's value; null when there is neither.
  using Call = std::function<void(const Json& argument)>;

  template <class T>
  void Add(std::string_view name, T& value) {
    _fields.push_back({
        name,
        &value,
        [](const Json& json, void* to, const ReadContext& context) {
          Codec<T>::Read(json, *static_cast<T*>(to), context);
        },
        [](const void* from, Json& json) { Codec<T>::Write(*static_cast<const T*>(from), json); },
        [](const void* from, void* to, const CopyMap& copies) {
          Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), copies);
        },
    });
  }

  /// Declares a method, of one argument at most, that content may bind or a message may call.
  template <class Self, class Base, class... Arg>
  void Operation(std::string_view name, Self* self, void (Base::*method)(Arg...)) {
    _operations.emplace_back(name, [self, method]([[maybe_unused]] const Json& argument) {
      (self->*method)(Argument<std::remove_cvref_t<Arg>>(argument)...);
    });
  }

  /// Fields whose key is missing keep their value. Throws `DataError` that names the field.
  void Read(const Json& json, const ReadContext& context) const;
  void Write(Json& json) const;
  /// `copy` describes an object of the same type.
  void CopyTo(const Fields& copy, const CopyMap& copies) const;
  /// Empty when no operation has the name.
  Call FindOperation(std::string_view name) const;

  template <class T>
  static Fields Of(const T& described) {
    Fields fields;
    const_cast<T&>(described).Describe(fields);  // Describing only takes addresses.
    return fields;
  }

 private:
  template <class T>
  static T Argument(const Json& json) {
    T value{};
    Codec<T>::Read(json, value, {});
    return value;
  }

  struct Field {
    std::string_view name;
    void* value;
    void (*read)(const Json&, void*, const ReadContext&);
    void (*write)(const void*, Json&);
    void (*copy)(const void*, void*, const CopyMap&);
  };
  std::vector<Field> _fields;
  std::vector<std::pair<std::string_view, Call>> _operations;
};

}  // namespace engine
