#pragma once

#include <memory>

namespace engine {

/// A piece of process-wide state that the engine owns. It is made on first use, and destroyed with
/// the engine, after every scene and in reverse order of making.
class Service {
 public:
  virtual ~Service() = default;

  /// Runs at the start of every frame.
  virtual void Poll() {}
  /// True while work goes on beside the frames. A headless frame gives such work some real time,
  /// calling `Pump` meanwhile.
  virtual bool Busy() const { return false; }
  /// Moves that work along without calling any game code.
  virtual void Pump() {}
};

namespace Services {
void Adopt(std::unique_ptr<Service> service, Service** slot);
void PollAll();
/// Pumps until nothing is busy or the real time is used up.
void Settle(double seconds);
void DestroyAll();
}  // namespace Services

template <class T>
T& Use() {
  static Service* slot = nullptr;
  if (!slot) Services::Adopt(std::make_unique<T>(), &slot);
  return static_cast<T&>(*slot);
}

}  // namespace engine
