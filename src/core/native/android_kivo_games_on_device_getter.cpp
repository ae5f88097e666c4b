/*
 * Lists the installed apps that belong to the same maker, without the running one. The first
 * request scans the device and keeps the result, and a resume drops it, so that apps installed or
 * removed meanwhile are noticed.
 */
#include "core/native/android_kivo_games_on_device_getter.h"

#include <algorithm>

#include "core/native/device_settings.h"
#include "core/utils/platform.h"
#include "device/device.h"
#include "engine/scene/scene_object.h"

namespace KivoCore {
namespace {

const engine::ComponentType<AndroidKivoGamesOnDeviceGetter> kType;

bool IsMakersName(const DeviceSettings& settings, const std::string& package) {
  // A package matches by its beginning, an older one only by its whole name.
  return package.starts_with(settings.packagePrefix) ||
         std::ranges::count(settings.olderPackages, package) > 0;
}

}  // namespace

void AndroidKivoGamesOnDeviceGetter::OnCreate() { engine::ClaimInstance(Instance, *this); }

const std::vector<std::string>& AndroidKivoGamesOnDeviceGetter::GetKivoAppsOnDeviceNotThis() {
  // An empty list is kept as well, since the optional then holds a value. A caller that needs the
  // list beyond a resume must copy it.
  if (!_kivoAppsOnDeviceNotThis) _kivoAppsOnDeviceNotThis = GetKivoAppsOnDeviceNotThisInternal();
  return *_kivoAppsOnDeviceNotThis;
}

std::vector<std::string> AndroidKivoGamesOnDeviceGetter::GetKivoAppsOnDeviceNotThisInternal() {
  if (Utils::IsEditor()) return {};
  const device::Device& device = device::Current();
  const auto settings = DeviceSettings::Load();
  std::vector<std::string> siblings;
  for (const auto& [name, providers] : device.apps->Installed()) {
    // The signature is asked for last, so only for packages that passed the other tests.
    if (name != device.system->App().package &&
        std::ranges::count(providers, device::FileProvider::kClassName) > 0 &&
        IsMakersName(settings, name) && device.apps->IsSignedByMaker(name)) {
      siblings.push_back(name);
    }
  }
  return siblings;
}

}  // namespace KivoCore
