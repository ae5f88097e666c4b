#pragma once

#include <stdexcept>

namespace device {

/// The device refused a call, or could not carry it out.
class DeviceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace device
