#include "core/lifecycle/native_events_receiver.h"

#include "core/utils/loading.h"

namespace KivoCore {
using namespace engine;
namespace {
const ComponentType<NativeEventsReceiver> kType;
}

void NativeEventsReceiver::Describe(Fields& fields) {
  fields.Operation("OnReachabilityChanged", this, &NativeEventsReceiver::OnReachabilityChanged);
}

void NativeEventsReceiver::OnReachabilityChanged(const std::string& message) {
  const auto parsed = Utils::TryGetEnumFromString<NetworkStatus>(message);
  if (!parsed) Utils::SystemLogError("Failed to parse NetworkStatus from message[" + message + "]");
  const NetworkStatus status = parsed.value_or(NetworkStatus::None);
  Utils::SystemLog(
      fmt::format("NativeEventsReceiver.OnReachabilityChanged message[{}] networkStatus[{}]",
                  message, EnumName(status)));
  OnReachabilityChangedAction.Raise(status);
}

}  // namespace KivoCore
