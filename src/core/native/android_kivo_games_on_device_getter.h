#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace KivoCore {

/// Finds the maker's other apps: those with its provider, one of its package names and its
/// signature.
class AndroidKivoGamesOnDeviceGetter : public engine::Component {
 public:
  static inline engine::Ref<AndroidKivoGamesOnDeviceGetter> Instance;

  /// Their packages, in the device's order. The list is kept until the next resume.
  const std::vector<std::string>& GetKivoAppsOnDeviceNotThis();
  static std::vector<std::string> GetKivoAppsOnDeviceNotThisInternal();
  void OnGameResume() { _kivoAppsOnDeviceNotThis.reset(); }

 private:
  void OnCreate() override;

  std::optional<std::vector<std::string>> _kivoAppsOnDeviceNotThis;
};

}  // namespace KivoCore
