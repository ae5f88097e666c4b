#include "device/device.h"

#include <optional>

namespace device {
namespace {
std::optional<Device> installed;
}  // namespace

void Install(Device device) {
  installed.reset();
  installed = std::move(device);
}

Device& Current() {
  if (!installed) throw DeviceError("no device is open");
  return *installed;
}

}  // namespace device
