#include "app/open_device.h"

#include "core/native/device_settings.h"
#include "core/settings/game_settings.h"
#include "device/linux/open.h"

namespace app {
namespace {

/// Starts the game in a window as the same app, on the same device. Other overridden settings may
/// be secrets, and stay out of the manifest.
std::vector<std::string> LaunchCommand(const Options& options) {
  const std::filesystem::path programs = engine::Resources::BesideProgram().parent_path() / "bin";
  std::vector<std::string> command{programs / "salon", "--platform", options.platform};
  if (!options.device.empty()) command.insert(command.end(), {"--device", options.device});
  for (const std::string name : {"gameId", "androidIdentifier", "iosIdentifier", "schemeUrl"}) {
    const auto found = options.engine.settings.find(name);
    if (found == options.engine.settings.end()) continue;
    command.insert(command.end(), {"--set", name + "=" + found->second});
  }
  return command;
}

}  // namespace

device::Device OpenDevice(const Options& options) {
  const auto game = engine::Resources::Settings<KivoCore::GameSettings>("game");
  const auto maker = KivoCore::DeviceSettings::Load();
  const auto platform = engine::EnumFromName<device::Platform>(options.platform).value();
  return device::OpenLinuxDevice({
      .folder = options.device,
      .platform = platform,
      .locale = options.locale,
      .package = platform == device::Platform::Ios ? game.iosIdentifier : game.androidIdentifier,
      .product_name = game.productName,
      .url_scheme = game.schemeUrl,
      .signature = maker.makerSignature,
      .support_address = maker.supportAddress,
      .command = LaunchCommand(options),
      .record_only = options.engine.headless,
  });
}

}  // namespace app
