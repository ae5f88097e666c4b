#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace app {

/// How the game is started.
struct Options {
  engine::EngineOptions engine;
  /// Empty for the user's own device.
  std::filesystem::path device;
  std::string platform = "android";
  /// Such as "en-US"; empty for the environment's.
  std::string locale;
  /// The host of the `LocalHost` environment; empty for the configured environment.
  std::string server;
};

enum class Program { Game, Driver };

/// Fills `options` from the command line. After printing help or a usage error, it returns the
/// status with which the program should exit.
std::optional<int> ParseOptions(int argc, char** argv, Program program, Options& options);

}  // namespace app
