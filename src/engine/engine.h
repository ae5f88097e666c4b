#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct EngineOptions {
  Size screen{473, 1024};
  std::string title;
  /// Searched in order, so a test can lay files over the game's.
  std::vector<std::filesystem::path> resources;
  /// Where the preferences are kept.
  std::filesystem::path data;
  /// Values, by name, in place of those at the top of the files in "settings/".
  std::map<std::string, std::string> settings;
  uint64_t seed = 1;
  /// No window and no sound card; every frame lasts 1/60 s and runs as fast as it can.
  bool headless = false;
  /// A headless frame is laid out and batched, but rasterized only when this is set or its pixels
  /// are read.
  bool draw_always = false;
  /// A headless frame first gives unfinished transfers and decoding up to its length in real time.
  bool settle = true;
  /// Without it every transfer fails at once.
  bool network = true;
  /// A transfer fails after so long without a connection.
  int connect_seconds = 15;
  /// A transfer fails after so long without progress.
  int stall_seconds = 30;
};

/// Owns the main loop and every service. One exists at a time.
class Engine {
 public:
  /// Reads "settings/engine.json". Throws when that is broken or no window can be opened.
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Tells every component that the app quits, then destroys all scenes.
  ~Engine();

  void RunFrame();
  /// Runs frames until `Quit`.
  void Run();

  static const EngineOptions& Options();
  /// For when only the settings can tell. It must come before the preferences are first used.
  static void SetDataFolder(std::filesystem::path folder);
  static void Quit();
  static bool QuitRequested();
  static void SetTargetFrameRate(int frames_per_second);
  static void KeepScreenAwake(bool awake);
};

}  // namespace engine
