#pragma once

#include <memory>

#include "device/apps.h"
#include "device/dialog.h"
#include "device/file_provider.h"
#include "device/gallery.h"
#include "device/ios_calls.h"
#include "device/key_store.h"
#include "device/platform.h"
#include "device/review.h"
#include "device/system.h"

namespace device {

/// What a phone offers the game. A port fills one in; "device/linux/open.h" does so for Linux.
struct Device {
  Platform platform = Platform::Android;
  std::unique_ptr<System> system;
  std::unique_ptr<Apps> apps;
  std::unique_ptr<Dialogs> dialogs;
  std::unique_ptr<Gallery> gallery;
  /// Under the editor profile, one that all apps on the device use.
  std::unique_ptr<KeyStore> keys;

  // For the Android profile.
  std::unique_ptr<FileProvider> files;
  std::unique_ptr<Review> review;

  // For the iOS profile.
  std::unique_ptr<IosCalls> ios;
};

/// Makes it the current device.
void Install(Device device);
/// Throws before `Install`.
Device& Current();

}  // namespace device
