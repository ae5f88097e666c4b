#include "cloud/client/cloud_settings.h"

#include "engine/data/resources.h"

namespace KivoCore::KivoCloud {

CloudSettings CloudSettings::Read() { return engine::Resources::Settings<CloudSettings>("cloud"); }

void CloudSettings::Describe(engine::Fields& fields) {
  fields.Add("cloudEnvironment", cloudEnvironment);
  fields.Add("localHostUrl", localHostUrl);
  fields.Add("devUrl", devUrl);
  fields.Add("stagingUrl", stagingUrl);
  fields.Add("prodUrl", prodUrl);
  fields.Add("privacyPolicyUrl", privacyPolicyUrl);
  fields.Add("keysNote", keysNote);
  fields.Add("PUBLIC_JWT_PASSPHRASE", PUBLIC_JWT_PASSPHRASE);
  fields.Add("DEVICE_JWT_PASSPHRASE", DEVICE_JWT_PASSPHRASE);
}

}  // namespace KivoCore::KivoCloud
