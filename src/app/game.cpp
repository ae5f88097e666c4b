#include "app/game.h"

#include "app/open_device.h"
#include "app/wiring.h"
#include "cloud/client/cloud_settings.h"
#include "core/settings/settings_manager.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"

namespace app {

Game::Game(Options options, Begin begin) {
  options.engine.title = "Kivo Hair Salon";
  options.engine.resources.push_back(engine::Resources::BesideProgram());
  if (!options.server.empty()) {
    options.engine.settings["cloudEnvironment"] = "LocalHost";
    options.engine.settings["localHostUrl"] = options.server;
  }
  _engine.emplace(options.engine);
  // After the engine, which reads the settings that name the app.
  device::Install(OpenDevice(options));
  engine::Engine::SetDataFolder(device::Current().system->App().data_folder);
  KivoCore::SettingsManager::ReadFiles();
  KivoCore::KivoCloud::CloudSettings::Read();  // A broken file stops the start.
  WireManagers();
  if (begin == Begin::FirstScene) engine::Scenes::Load(0);
}

}  // namespace app
