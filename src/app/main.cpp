#include <cstdlib>
#include <random>

#include "app/game.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
  app::Options options;
  if (const auto status = app::ParseOptions(argc, argv, app::Program::Game, options))
    return *status;
  options.engine.seed = std::random_device()();
  try {
    app::Game(std::move(options)).Run();
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
