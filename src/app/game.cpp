#include "app/game.h"

#include "engine/data/resources.h"
#include "engine/scene/scenes.h"

namespace app {

Game::Game(Options options, Begin begin) {
  options.engine.title = "Kivo Hair Salon";
  options.engine.resources.push_back(engine::Resources::BesideProgram());
  // The device is opened here, and names the folder of the preferences.
  options.engine.data = options.device;
  _engine.emplace(std::move(options.engine));
  if (begin == Begin::FirstScene) engine::Scenes::Load(0);
}

}  // namespace app
