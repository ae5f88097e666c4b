#pragma once

#include <string>

#include "engine/data/fields.h"

namespace KivoCore::KivoCloud {

enum class EnvType { LocalHost, Dev, Prod, Staging };

/// "settings/cloud.json".
struct CloudSettings {
  EnvType cloudEnvironment = EnvType::Prod;
  std::string localHostUrl, devUrl, stagingUrl, prodUrl;
  std::string privacyPolicyUrl;
  /// For whoever edits the file.
  std::string keysNote;
  /// Signs the device's registration.
  std::string PUBLIC_JWT_PASSPHRASE;
  /// Signs a login, an install's registration and an anonymous sign-up.
  std::string DEVICE_JWT_PASSPHRASE;

  /// Throws `DataError`.
  static CloudSettings Read();
  void Describe(engine::Fields& fields);
};

}  // namespace KivoCore::KivoCloud
