#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/log.h"

namespace engine {

/// Something that a `Ref` can point to, and that can host a subscription.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { Expire(); }

  /// Names it in the log.
  virtual std::string Label() const;

 protected:
  /// From now on every `Ref` to it tests false.
  void Expire() { *_alive = false; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadRef(const char* function);

/// Points to something that another owns. Tests false once that is destroyed; using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (target) _alive = static_cast<const Referable*>(target)->_alive;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// Null when empty or dead.
  T* Get() const { return _alive && *_alive ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    if (!*this) ThrowDeadRef(__PRETTY_FUNCTION__);
    return *_target;
  }
  T* operator->() const { return &**this; }

  /// Empty unless the target is a `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  std::shared_ptr<const bool> _alive;
};

/// Runs game code. What it throws is logged under the owner's label, and the game goes on.
template <class Step>
void Guarded(const Referable& owner, Step&& step) {
  try {
    step();
  } catch (...) {
    Log::Caught(owner.Label());
  }
}

}  // namespace engine
