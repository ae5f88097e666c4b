#pragma once

#include <string>
#include <vector>

#include "engine/data/resources.h"

namespace KivoCore {

/// "settings/device.json": how the maker's apps know each other.
struct DeviceSettings {
  std::string packagePrefix;
  /// The maker's packages from before the prefix.
  std::vector<std::string> olderPackages;
  /// The fingerprint of the maker's certificate. It is no secret.
  std::string makerSignature;
  std::string supportAddress;

  static DeviceSettings Load() { return engine::Resources::Settings<DeviceSettings>("device"); }

  void Describe(engine::Fields& fields) {
    fields.Add("packagePrefix", packagePrefix);
    fields.Add("olderPackages", olderPackages);
    fields.Add("makerSignature", makerSignature);
    fields.Add("supportAddress", supportAddress);
  }
};

}  // namespace KivoCore
