/*
 * Builds the server's options from the game's own settings file, with overrides taking precedence,
 * and finds the samples folder next to the resources folder.
 */
#include "server/options.h"

#include "engine/data/json.h"
#include "engine/data/resources.h"

namespace server {

Options Options::ForGame(std::filesystem::path device,
                         const std::map<std::string, std::string>& overrides) {
  const std::filesystem::path resources = engine::Resources::BesideProgram();
  const engine::Json settings = engine::ReadJsonFile(resources / "settings" / "cloud.json");
  const auto setting = [&](const std::string& name) {
    // An override counts even when empty; a name found in neither place gives "".
    return overrides.contains(name) ? overrides.at(name) : settings.value(name, "");
  };
  return {.device = std::move(device),
          .public_key = setting("PUBLIC_JWT_PASSPHRASE"),
          .device_key = setting("DEVICE_JWT_PASSPHRASE"),
          .files = resources.parent_path() / "samples"};
}

}  // namespace server
