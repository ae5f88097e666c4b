#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace KivoCore {

/// Takes the iOS plug-in's messages, which find it by its object's name.
class NativeEventsReceiver : public engine::Component {
 public:
  enum class NetworkStatus { None, NotReachable, ReachableViaWWAN, ReachableViaWiFi };

  static inline engine::Ref<NativeEventsReceiver> Instance;
  static inline engine::Event<NetworkStatus> OnReachabilityChangedAction;

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override { ClaimInstance(Instance, *this); }
  void OnReachabilityChanged(const std::string& message);
};

}  // namespace KivoCore
