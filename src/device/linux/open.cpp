/*
 * Assembles the `Device` for Linux out of one device folder and the options. It first registers
 * the app there by a manifest, then checks the signature file, then builds the services, which get
 * the folder or paths taken from it. Failures of the first two steps end up in the log, and the
 * services are built regardless.
 */
#include "device/linux/open.h"

#include "device/linux/linux_apps.h"
#include "device/linux/linux_dialogs.h"
#include "device/linux/linux_file_provider.h"
#include "device/linux/linux_gallery.h"
#include "device/linux/linux_ios_calls.h"
#include "device/linux/linux_key_store.h"
#include "device/linux/linux_review.h"
#include "device/linux/linux_system.h"

namespace device {

std::filesystem::path UsersDeviceFolder() { return UserDataFolder() / "kivo-device"; }

Device OpenLinuxDevice(const LinuxOptions& options) {
  // Noted now because the path below is made absolute, after which an empty option could no longer
  // be told. It also picks the gallery: the user's Pictures folder, or "gallery" inside a named
  // device folder.
  const bool users_own = options.folder.empty();
  const DeviceFolder folder(
      std::filesystem::absolute(users_own ? UsersDeviceFolder() : options.folder), options.package,
      options.signature);
  const AppIdentity app{.package = options.package,
                        .product_name = options.product_name,
                        .data_folder = folder.AppFolder(options.package),
                        .files_folder = folder.FilesFolder(options.package)};

  Manifest manifest{
      .name = options.product_name, .urlScheme = options.url_scheme, .command = options.command};
  if (options.platform == Platform::Android) manifest.providers = {FileProvider::kClassName};
  try {
    // Errors of `std::filesystem` derive from `std::system_error` and stop here; exceptions of
    // unrelated types pass on to the caller.
    folder.InstallSelf(manifest);
  } catch (const std::system_error& error) {
    engine::Log::Error(fmt::format("The device folder can't be written: {}", error.what()));
  }
  // A folder that can't be written has been logged, and has no signature to speak of.
  std::error_code ignored;
  // With an error code, `exists` gives false instead of throwing, so a folder that can't be looked
  // into skips the signature check.
  if (std::filesystem::exists(folder.SignatureFile(options.package), ignored) &&
      !folder.IsSignedByMaker(options.package)) {
    engine::Log::Error(fmt::format(
        "{} is damaged or not the maker's: this app shares no files or keys with the maker's "
        "other apps",
        folder.SignatureFile(options.package).string()));
  }

  // Kept in a local until the end, since `LinuxReview` and `LinuxIosCalls` are built with a
  // reference to it. Moving the pointer into `device.apps` leaves the object at its address.
  auto apps = std::make_unique<LinuxApps>(folder, options.record_only);
  Device device{.platform = options.platform};
  device.system = std::make_unique<LinuxSystem>(app, options.locale);
  device.dialogs = std::make_unique<LinuxDialogs>();
  device.gallery =
      std::make_unique<LinuxGallery>(users_own ? UserPicturesFolder() : folder.Root() / "gallery");
  device.files = std::make_unique<LinuxFileProvider>(folder);
  // Under the Editor profile the vault is the same for every package in this folder; otherwise
  // each package names its own. Must be set before `device.ios`, which dereferences it.
  device.keys = std::make_unique<LinuxKeyStore>(
      folder, Vault(options.platform == Platform::Editor ? folder.Root() / "SharedKeychain"
                                                         : folder.KeysFolder(options.package)));
  device.review = std::make_unique<LinuxReview>(*apps, options.package);
  device.ios = std::make_unique<LinuxIosCalls>(*apps, *device.keys, folder.Root() / "AppGroup",
                                               options.support_address);
  device.apps = std::move(apps);
  return device;
}

}  // namespace device
