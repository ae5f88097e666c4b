#pragma once

#include <string>

#include "engine/scene/bound_event.h"

namespace KivoCore::Scheduling {

/// A value that tells its listeners whenever it is set. As a field it is a list of bindings.
template <class T>
class BoundProperty : public engine::BoundEvent<T> {
 public:
  BoundProperty() = default;
  explicit BoundProperty(T initial) : PropertyValue(std::move(initial)) {}

  const T& Value() const { return PropertyValue; }
  operator const T&() const { return PropertyValue; }
  /// Raises the event even when the value stays the same.
  void SetValue(T value) {
    PropertyValue = value;
    this->Raise(std::move(value));
  }
  void SetValueWithoutCallbacks(T value) { PropertyValue = std::move(value); }

 private:
  T PropertyValue{};
};

using BoundBool = BoundProperty<bool>;
using BoundFloat = BoundProperty<float>;
using BoundInt = BoundProperty<int>;
using BoundString = BoundProperty<std::string>;

}  // namespace KivoCore::Scheduling

template <class T>
struct engine::Codec<KivoCore::Scheduling::BoundProperty<T>> : Codec<BoundEvent<T>> {};
