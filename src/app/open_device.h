#pragma once

#include "app/options.h"
#include "device/device.h"

namespace app {

/// The Linux device that the options name, with the game installed under its settings' package.
device::Device OpenDevice(const Options& options);

}  // namespace app
