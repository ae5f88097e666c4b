#pragma once

#include <optional>

#include "app/options.h"

namespace app {

/// The running app: the engine on its device.
class Game {
 public:
  /// `Nothing` leaves the first scene unloaded, for a test that builds its own objects.
  enum class Begin { FirstScene, Nothing };

  /// Throws, with one message for the user, when the game can't start.
  explicit Game(Options options, Begin begin = Begin::FirstScene);

  void RunFrame() { _engine->RunFrame(); }
  void Run() { _engine->Run(); }

 private:
  std::optional<engine::Engine> _engine;
};

}  // namespace app
