/*
 * Takes a test's game from options to final check: the constructor points the options at a
 * temporary folder, Launch starts the game with them, and TearDown looks for errors left over.
 * AddResource writes into a folder that the options already name. The launches without a first
 * scene leave it to Spawn to put objects in place.
 */
#include "support/engine_test.h"

#include "engine/data/files.h"
#include "engine/data/prefs.h"
#include "shell/home/first_time_popup.h"

namespace support {
namespace {

/// Fails at once, and looks up no name, also in a test that has the network.
constexpr const char* kNoServer = "none:";

}  // namespace

GameTest::GameTest() {
  options.locale = "en-US";
  options.device = folder.Path() / "device";
  options.engine.resources = {folder.Path() / "resources"};
}

void GameTest::TearDown() {
  if (game) EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
}

void GameTest::Launch(app::Game::Begin begin) {
  // try_emplace leaves a prodUrl alone that the test has set itself.
  if (options.server.empty()) options.engine.settings.try_emplace("prodUrl", kNoServer);
  game.emplace(options, begin, network);
  if (begin == app::Game::Begin::FirstScene) SkipWelcomeUnlessWanted();
  if (!options.server.empty()) return;
  game->ExcuseMissingServer();
}

void GameTest::SkipWelcomeUnlessWanted() const {
  if (!welcome) engine::Prefs::SetInt(KivoCore::FirstTimePopup::DID_SHOW_KEY, 1);
}

void GameTest::LaunchManagers() {
  Launch(app::Game::Begin::Nothing);
  // Launch does this only for the first scene, so it is done here, before the Loader's first
  // frame.
  SkipWelcomeUnlessWanted();
  Spawn(R"({"name": "Loader", "components": {"Loader": {}}})");
  game->Frames();
}

void GameTest::AddResource(const std::string& path, std::string_view bytes) {
  engine::Files::Write(folder.Path() / "resources" / path, bytes);
}

engine::SceneObject& GameTest::Spawn(std::string_view json,
                                     engine::Ref<engine::SceneObject> parent) {
  return engine::Template::Parse(json).Spawn(parent);
}

void EngineTest::SetUp() {
  options.engine.screen = {400, 800};
  Launch(app::Game::Begin::Nothing);
  root = Spawn(
      R"({"name": "Root", "components": {"UiRoot": {"reference": [400, 800], "layer": "UI"}}})");
}

}  // namespace support
