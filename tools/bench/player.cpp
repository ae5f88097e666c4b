/*
 * Plays the game as a finger would: objects are looked up by the end of their path, and taps and
 * drags go to where they are on the screen at that moment. Steps that change the scene end in
 * `Await`, which blocks until the new one is ready, while the others wait a fixed time for
 * movement to end. The steps build on each other: selection starts from Home, the snapshot from
 * the salon, and `PlayAgain` leads back to Home for another round.
 */
#include "bench/player.h"

#include "engine/render/screen.h"
#include "shell/carousel/scroll_focus_controller.h"
#include "shell/scenes/screen_loader.h"
#include "shell/windows/window_manager.h"

namespace bench {
using namespace engine;
using drive::Harness;
namespace {

constexpr double kPatienceSeconds = 30;
constexpr Vec2 kMiddleOfHead{0, 3};  // world units
// So 90 frames make a full circle, and 360 make four.
constexpr float kCircleDegreesPerFrame = 4;

Vec2 Place(std::string_view path_end) {
  const Ref<SceneObject> object = Harness::Find(path_end);
  Require(bool(object), fmt::format("Nothing on screen is called \"{}\"", path_end));
  return Harness::Centre(*object);
}

}  // namespace

void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

void Player::Await(const std::string& scene) {
  const auto arrived = [&] {
    // The name alone is not enough, since the scene can be active while the loading screen still
    // covers it.
    return Scenes::Active().Name() == scene && !KivoCore::ScreenLoader::instance->IsLoadingScreen();
  };
  Require(_game.WaitUntil(arrived, kPatienceSeconds), "The game did not reach " + scene);
  _game.Wait(1.5);
}

void Player::Tap(std::string_view path_end) { _game.Tap(Place(path_end)); }

void Player::DismissWelcome() {
  if (!KivoCore::WindowManager::instance->AreThereAnyVisibleWindows()) return;
  _game.Back();
  _game.Wait(1);
}

void Player::OpenSelection() {
  DismissWelcome();
  Tap("Screen/Play");
  Await("CharacterSelection");
}

void Player::LookAt(const std::string& character) {
  Tap("Selectors/" + character);
  _game.Wait(1);
}

void Player::Choose(std::string character) {
  if (character.empty()) {
    // Read from the carousel, so this works only while the selection is on screen; `at` throws if
    // there is none.
    character =
        Harness::All<KivoCore::Carousel::ScrollFocusController>().at(0)->current->Object().name;
  } else {
    LookAt(character);
  }
  Tap("Cards/" + character);
  Await("GamePlay");
}

void Player::OpenSnapshot() {
  Tap("CameraButton");
  Await("Snapshot");
}

void Player::SavePhoto() {
  Tap("SnapshotButton");
  Require(_game.WaitUntil([] { return bool(Harness::Find("CheckMark")); }), "No photo was saved");
  _game.Wait(0.5);
}

void Player::PlayAgain() {
  Tap("PlayAgainButton");
  Await("Home");
}

void Player::OpenCategory(const std::string& category) {
  Tap("MenuToggle");
  _game.Wait(0.4);
  Tap("Menu/Buttons/" + category);
  _game.Wait(0.7);
}

void Player::TurnPage() {
  // The drag spans two thirds of the width, leftwards: on a screen 900 wide it runs from 300 right
  // of the strip's centre to 300 left of it.
  const Vec2 strip = Place("Strip/Viewport"), reach(Screen::Width() / 3, 0);
  _game.Drag(strip + reach, strip - reach);
  _game.Wait(0.7);
}

void Player::Circle(int frames, float radius) {
  const auto at = [&](int frame) {
    // The centre is worked out anew for each frame, so the circle stays on the head if the view
    // moves. A radius of 0.25 is 250 pixels on a screen 1000 wide.
    return Harness::OnScreen(kMiddleOfHead) +
           DirectionOf(kCircleDegreesPerFrame * static_cast<float>(frame)) * radius *
               static_cast<float>(Screen::Width());
  };
  _game.Down(at(0));
  for (int frame = 1; frame < frames; ++frame) _game.Move(at(frame));
  _game.Up();
}

void Player::Wear(int slot, Vec2 world) {
  const Vec2 thumbnail = Place(fmt::format("Slot{}/Thumbnail", slot));
  _game.Down(thumbnail);
  _game.Glide(thumbnail - Vec2(0, Screen::Height() / 8));  // Straight up, or the strip scrolls.
  _game.Glide(Harness::OnScreen(world));
  _game.Up();
  _game.Wait(0.5);
}

}  // namespace bench
