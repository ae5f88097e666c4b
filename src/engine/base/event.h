#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

/// Calls its handlers inside `Raise`, in the order in which they subscribed. A subscription ends
/// with its host, so a handler may capture the host's `this`.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Referable& host, Handler handler) {
    std::erase_if(_listeners, [](const auto& listener) { return !listener->host; });
    _listeners.push_back(std::make_shared<Listener>(Listener{&host, std::move(handler)}));
  }

  template <class Host, class Base>
  void Subscribe(Host& host, void (Base::*method)(Args...)) {
    Subscribe(host, [&host, method](Args... args) { (host.*method)(args...); });
  }

  /// Ends every subscription of the host.
  void Unsubscribe(const Referable& host) {
    for (const auto& listener : _listeners) {
      if (listener->host == &host) listener->host = nullptr;
    }
  }

  bool HasSubscribers() const {
    return std::ranges::any_of(_listeners, [](const auto& l) { return bool(l->host); });
  }

  void Raise(Args... args) const {
    // Handlers may subscribe, unsubscribe or drop the event itself.
    for (const auto& listener : std::vector(_listeners)) {
      if (const Referable* host = listener->host.Get()) {
        Guarded(*host, [&] { listener->handler(args...); });
      }
    }
  }

 private:
  struct Listener {
    Ref<const Referable> host;
    Handler handler;
  };
  std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace engine
