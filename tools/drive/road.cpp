/*
 * Brings the game from wherever it stands to a named scene. Reach repeats one step until IsIn
 * holds, going back instead whenever a window or dialog is in the way. TakePhoto chains such
 * stretches, each starting where the one before ended, and then judges its success by the files in
 * the gallery.
 */
#include "drive/road.h"

#include "device/device.h"
#include "engine/render/screen.h"
#include "shell/scenes/screen_loader.h"
#include "shell/windows/window_manager.h"

namespace drive::Road {
using namespace engine;
using KivoCore::WindowManager;
namespace {

// Forty steps of 0.7 seconds give each stretch about 28 seconds of game time before it fails.
constexpr int kMostSteps = 40, kMostShots = 4;
constexpr double kStepSeconds = 0.7;

bool IsCovered() {
  return (WindowManager::instance && WindowManager::instance->GetActiveWindow()) ||
         device::Current().dialogs->IsOpen();
}

bool IsIn(const std::string& scene) {
  // A scene still sliding in, or covered by a window, does not count as reached.
  return Scenes::Loaded().size() == 1 && Scenes::Active().Name() == scene &&
         !KivoCore::ScreenLoader::instance->IsLoadingScreen() && !IsCovered();
}

/// Repeats the step, and closes whatever pops up meanwhile.
void Reach(Harness& game, const std::string& scene, const std::function<void()>& step) {
  // Tested before the first step, so a scene already reached costs nothing.
  for (int steps = 0; !IsIn(scene); ++steps) {
    if (steps == kMostSteps) {
      throw std::runtime_error(
          fmt::format("stuck in {} on the way to {}", Scenes::Active().Name(), scene));
    }
    IsCovered() ? game.Back() : step();
    game.Wait(kStepSeconds);
  }
}

void TapIfThere(Harness& game, std::string_view path) {
  // A missing object is passed over, because the caller's loop tries again.
  if (const Ref<SceneObject> object = Harness::Find(path)) game.Tap(*object);
}

int CountPhotos(const Harness& game) {
  std::error_code missing;
  int count = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(game.DeviceFolder() / "gallery", missing)) {
    count += entry.path().extension() == ".png";
  }
  return count;
}

}  // namespace

void GoHome(Harness& game) {
  Reach(game, "Home", [&] { game.Back(); });
}

bool TakePhoto(Harness& game) {
  GoHome(game);
  Reach(game, "CharacterSelection", [&] { TapIfThere(game, "Screen/Play"); });
  Reach(game, "GamePlay", [&] { game.Tap(Vec2(Screen::Extent()) / 2.f); });
  Reach(game, "Snapshot", [&] { TapIfThere(game, "CameraButton"); });

  const int photos = CountPhotos(game);
  for (int tries = 0; tries < kMostShots && CountPhotos(game) == photos; ++tries) {
    game.Wait(kStepSeconds);
    // The empty step presses nothing: this only waits, and closes what covers the scene, so that
    // the button can be reached.
    Reach(game, "Snapshot", [] {});
    TapIfThere(game, "SnapshotButton");
    game.Frames();
  }
  return CountPhotos(game) > photos;
}

}  // namespace drive::Road
