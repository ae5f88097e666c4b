#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "device/device.h"

namespace device {

struct LinuxOptions {
  /// The device folder. Empty: one in the user's data folder, with photos in their Pictures folder.
  std::filesystem::path folder;
  Platform platform = Platform::Android;
  /// "en-US". Empty: from the environment.
  std::string locale;

  std::string package;
  std::string product_name;
  std::string url_scheme;
  /// The fingerprint of the maker's certificate, which the app is installed with.
  std::string signature;
  std::string support_address;
  /// The program and arguments with which another app starts this one.
  std::vector<std::string> command;

  /// Addresses and apps are announced by `Apps::on_opened`, but not opened.
  bool record_only = false;
};

/// The device that is used when none is named.
std::filesystem::path UsersDeviceFolder();

/// Installs the app in the device folder, which is made when missing. Throws `DeviceError` for a
/// package name that is none; a folder that can't be written is logged, and the game goes on.
Device OpenLinuxDevice(const LinuxOptions& options);

}  // namespace device
