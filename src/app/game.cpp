#include "app/game.h"

#include "app/wiring.h"
#include "core/settings/settings_manager.h"
#include "core/utils/platform.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"

namespace app {

Game::Game(Options options, Begin begin) {
  options.engine.title = "Kivo Hair Salon";
  options.engine.resources.push_back(engine::Resources::BesideProgram());
  // The device is opened here, and names the folder of the preferences.
  options.engine.data = options.device;
  _engine.emplace(std::move(options.engine));
  KivoCore::Utils::UseProfile(options.platform);
  KivoCore::SettingsManager::ReadFiles();
  WireManagers();
  if (begin == Begin::FirstScene) engine::Scenes::Load(0);
}

}  // namespace app
