/*
 * A coroutine plays the intro as a timeline: silence, cubes, a peek from the edge, a jump, a peek
 * over the logo, a hold, then the next scene. Each frame of the cat is a sprite loaded by name and
 * shown for a fixed time, and sounds, letters and paws start at given frames. The tweens run
 * alongside without being awaited, so their lengths have to match the frame counts. Skipping and
 * the natural end meet in LoadNextScene, where a flag lets one load through.
 */
#include "shell/splash/company_splash_manager.h"

#include "core/utils/loading.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scenes.h"
#include "shell/sound/sound_manager.h"

namespace KivoCore {
using namespace engine;
namespace {

const ComponentType<CompanySplashManager> kType;

constexpr const char* CAT_PEAKING = "cat_peaking";
constexpr const char* CAT_JUMP = "cat_jump";
constexpr const char* CAT_PEAKS = "cat_peaks";
constexpr int kPeakingFrames = 39, kJumpFrames = 17, kPeaksFrames = 26;
constexpr int kBlinkFrame = 15;
constexpr float FRAMES_PER_SECONDES = 0.05f;  // seconds a frame

constexpr float kSilenceSeconds = 0.14f, kCubesSeconds = 0.76f, kHoldSeconds = 0.9f;
// The 17 jump frames of 0.05 seconds last 0.85 seconds, so the slide ends with the jump. Change
// the two together.
constexpr float kJumpSeconds = 0.85f, kPawSeconds = 0.1f, kLightSeconds = 0.15f;
constexpr Vec2 kJumpStartUnits{102, -35};
constexpr Vec2 kLastPeekUnits{204, -35};
constexpr const char* kMakersCall = "KIVO_Voice_8";

void Play(const char* clip) { SoundManager::instance->Play(clip); }
void Light(SceneObject& letter) { Tweens::ColorTo(letter, kWhite, {.seconds = kLightSeconds}); }

}  // namespace

void CompanySplashManager::Describe(Fields& fields) {
  fields.Add("catImage", catImage);
  fields.Add("catPawsImage", catPawsImage);
  fields.Add("pawsTarget", pawsTarget);
  fields.Add("cateAtlas", cateAtlas);
  fields.Add("logoLetter1Full", logoLetter1Full);
  fields.Add("logoLetter2Full", logoLetter2Full);
  fields.Add("logoLetter3Full", logoLetter3Full);
  fields.Add("logoLetter4Full", logoLetter4Full);
  fields.Operation("MoveToTheNextScreen", this, &CompanySplashManager::MoveToTheNextScreen);
}

Routine CompanySplashManager::Animate() {
  co_await Seconds(kSilenceSeconds);
  Play("01_Cubes");
  co_await Seconds(kCubesSeconds);
  co_await PeekFromTheEdge();
  co_await Jump();
  co_await PeekOverTheLogo();
  co_await Seconds(kHoldSeconds);
  LoadNextScene();
}

Routine CompanySplashManager::PeekFromTheEdge() {
  Play("02_Meow");
  Play("02_LogoMusic");
  for (int frame = 1; frame <= kPeakingFrames; ++frame) {
    // Played before this frame's own wait: 14 frames of 0.05 seconds have passed, so it comes 0.7
    // seconds into the peek.
    if (frame == kBlinkFrame) Play("03_Blink");
    co_await ShowFrame(CAT_PEAKING, frame);
  }
  Play("04_Leap");
  co_await ShowFrame(CAT_PEAKING, 1);
}

Routine CompanySplashManager::Jump() {
  SceneObject& cat = catImage->Object();
  cat.SetPivot(Vec2(0.5f));
  cat.SetOffset(cat.Offset() + kJumpStartUnits + Vec2(cat.Width() / 2, 0));
  // The screen's width in units, not pixels, so that she lands on the same letter on any screen.
  Tweens::MoveBy(cat, {-cat.Parent()->Width() / 2, 0}, Tweens::Space::Local,
                 {.seconds = kJumpSeconds});
  for (int frame = 1; frame <= kJumpFrames; ++frame) co_await ShowFrame(CAT_JUMP, frame);
  // Set without SizeToSprite, so the image keeps the size of the last jump frame.
  catImage->sprite = FrameSprite(CAT_PEAKING, 1);
  co_await Seconds(FRAMES_PER_SECONDES);
}

Routine CompanySplashManager::PeekOverTheLogo() {
  catImage->Object().SetAnchor(Vec2(0.5f));
  catImage->Object().SetOffset(kLastPeekUnits);
  Play("05_KittenPeeks");
  for (int frame = 1; frame <= kPeaksFrames; ++frame) {
    co_await ShowFrame(CAT_PEAKS, frame);
    // Called after the frame's wait, so the cues of frame 1 start 0.05 seconds into the peek, and
    // those of frame 10 after 0.5.
    AfterPeekFrame(frame);
  }
}

void CompanySplashManager::AfterPeekFrame(int frame) {
  switch (frame) {
    case 1:
      Play("06_LogoBells");
      return Light(*logoLetter1Full);
    case 3:
      // Stored before the paws leave, because frame 5 sends them back here. The two frames between
      // last 0.1 seconds, just as long as the paws' tween.
      _pawsRest = catPawsImage->Object().WorldPosition();
      return MovePaws("cat_Peaks_pawRight", pawsTarget->WorldPosition());
    case 4:
      return Light(*logoLetter2Full);
    case 5:
      MovePaws("cat_peaks_paws", _pawsRest);
      return Play(kMakersCall);
    case 7:
      return Light(*logoLetter3Full);
    case 10:
      return Light(*logoLetter4Full);
    default:
      return;
  }
}

void CompanySplashManager::MovePaws(const std::string& sprite, Vec2 position) {
  catPawsImage->sprite = AtlasSprite(sprite);
  Tweens::MoveTo(catPawsImage->Object(), position, Tweens::Space::World, {.seconds = kPawSeconds});
}

Sprite CompanySplashManager::AtlasSprite(const std::string& name) const {
  return Utils::LoadFromResources<Sprite>(cateAtlas + "/" + name);
}

Sprite CompanySplashManager::FrameSprite(const char* prefix, int frame) const {
  // The number is padded to four digits: "cat_jump" and 7 give "cat_jump0007".
  return AtlasSprite(fmt::format("{}{:04}", prefix, frame));
}

Wait CompanySplashManager::ShowFrame(const char* prefix, int frame) {
  catImage->sprite = FrameSprite(prefix, frame);
  catImage->SizeToSprite();
  return Seconds(FRAMES_PER_SECONDES);
}

void CompanySplashManager::MoveToTheNextScreen() {
  if (Prefs::GetInt(Utils::kAppLaunchKey) <= 1) return;
  LoadNextScene();
  // A skip can come before the last peek, which otherwise plays this call, so it is played here
  // too.
  Play(kMakersCall);
}

void CompanySplashManager::LoadNextScene() {
  // The exchange sets the flag and gives its old value, so a skip during the hold, followed by the
  // timeline's own end, moves on by one scene and not by two.
  if (!std::exchange(_didCallLoadNextScene, true)) Scenes::Load(Scenes::Active().BuildIndex() + 1);
}

}  // namespace KivoCore
