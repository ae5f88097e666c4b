/*
 * Runs the last scene, where the carried character is framed and can be photographed. The first
 * frame picks the background from the stored character and starts a white flash. The frame's zoom
 * and the buttons' growth wait for the loader's callback, which hands over the character. A tap on
 * the snapshot button starts `RecordFrame`, which hides the controls, captures the screen and
 * shows them again. Only a granted save leads on to the check mark, a second flash and the end of
 * that button.
 */
#include "salon_play/snapshot/snapshot_manager.h"

#include <ctime>

#include "core/utils/loading.h"
#include "device/device.h"
#include "engine/base/clock.h"
#include "engine/motion/tweens.h"
#include "engine/render/screen.h"
#include "engine/ui/selectable.h"
#include "salon_model/character/character.h"
#include "salon_model/play_scene.h"
#include "salon_model/sounds.h"
#include "salon_play/stored_choices.h"
#include "shell/home/scene_layouts.h"
#include "shell/scenes/screen_loader.h"

using namespace engine;
using namespace KivoCore;

namespace {

const ComponentType<SnapshotManager> kType;

constexpr float kFramedScale = 0.75f;
constexpr Vec2 kFramedPosition{-20, 210};
constexpr float kFrameStartScale = 3.5f;
constexpr float kButtonsDelaySeconds = 0.5f, kButtonShrinkSeconds = 0.5f;
constexpr float kFlashFadeSeconds = 0.1f, kFlashHoldSeconds = 0.3f;
constexpr float kCheckMarkSeconds = 3;

/// The local time in steps of 100 ns since 1 January of the year 1.
int64_t LocalTicks() {
  // The seconds are 719,162 days of 86,400 each, from the start of the year 1 to 1970.
  constexpr int64_t kTicksPerSecond = 10'000'000, kSecondsBefore1970 = 62'135'596'800;
  const auto now = static_cast<std::time_t>(Clock::UnixTime());
  std::tm local{};
  ::localtime_r(&now, &local);
  // `tm_gmtoff` is the offset from UTC in seconds: two hours ahead adds 7,200 seconds. The time is
  // multiplied before the cast, so fractions of a second survive.
  return (kSecondsBefore1970 + local.tm_gmtoff) * kTicksPerSecond +
         static_cast<int64_t>(Clock::UnixTime() * kTicksPerSecond);
}

device::Permission SavePhoto(const Bitmap& photo) {
  try {
    const device::Device& phone = device::Current();
    return phone.gallery->Save(photo, phone.system->App().product_name,
                               std::to_string(LocalTicks()));
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Gallery.Save: {}", error.what()));
    // A failed save counts as not granted, so `RecordFrame` ends early and the player can try
    // again.
    return device::Permission::ShouldAsk;
  }
}

void ShowCorners(bool shown) {
  // A scene may lack the layout; then there is nothing to switch.
  if (const auto& layout = EndSessionLayout::Instance) shown ? layout->Show() : layout->Hide();
}

}  // namespace

void SnapshotManager::Describe(Fields& fields) {
  fields.Add("snapshotButton", snapshotButton);
  fields.Add("playAginButton", playAginButton);
  fields.Add("frame", frame);
  fields.Add("frameImage", frameImage);
  fields.Add("frameBg", frameBg);
  fields.Add("whiteScreen", whiteScreen);
  fields.Add("buttonsCanvas", buttonsCanvas);
  fields.Add("screen", screen);
  fields.Add("vIcon", vIcon);
  fields.Add("vSoundName", vSoundName);
  fields.Add("snapshotStartEvent", snapshotStartEvent);
  _overlay.Describe(fields);
  fields.Operation("PressSnapshotButton", this, &SnapshotManager::PressSnapshotButton);
  fields.Operation("PressPlayAginButton", this, &SnapshotManager::PressPlayAginButton);
}

void SnapshotManager::OnCreate() {
  // The corner layout follows the library too, as `also` of the overlay.
  _overlay.Watch(*this, ShowCorners);
  ScreenLoader::OnEndLoadingScreenCallback.Subscribe(*this, &SnapshotManager::OnEndLoadingScreen);
}

void SnapshotManager::OnFirstFrame() {
  Utils::OnGamePlaySessionEnded();
  const auto theme = static_cast<GameTheme>(Game::StoredChoices::CharacterId());
  frameBg->sprite = Utils::LoadFromResources<Sprite>("Gameplay/Backgrounds/BG_" + EnumName(theme));
  Sounds::PlayEvent(snapshotStartEvent);
  // Scaling by the screen's extent covers the screen if the sprite measures one unit each way. It
  // has to be set before the flash starts.
  whiteScreen->Object().SetScale(screen->Extent());
  Start(PlayWhiteScreen());
}

void SnapshotManager::OnEndLoadingScreen(Ref<SceneObject> carried) {
  const Ref<Character> character = carried ? carried->Get<Character>() : nullptr;
  // Without a carried character nothing below runs, neither the zoom nor the growth of the
  // buttons.
  if (!character) return;
  carried->SetParent(frame, SceneObject::Keep::LocalPlace);
  carried->SetSiblingIndex(1);
  // Scale, anchor and offset are set after the change of parent, because they are meant relative
  // to the frame.
  carried->SetScale(kFramedScale);
  carried->SetAnchor(frame->Pivot());
  carried->SetOffset(kFramedPosition);
  character->HandOver();

  // The character is a child of `frame` by now, so she zooms along with it from 3.5 times the
  // size.
  for (const auto& zoomed : {frame, frameImage})
    Tweens::ScaleFrom(*zoomed, Vec2(kFrameStartScale), {});
  for (const auto& button : {snapshotButton, playAginButton}) {
    // Grows the holder and not the button, so the button's own scale is left alone.
    Tweens::ScaleTo(*button->Parent(), Vec2(1),
                    {.delay = kButtonsDelaySeconds, .ease = Ease::EaseOutElastic});
  }
}

void SnapshotManager::PressSnapshotButton() { Start(RecordFrame()); }

void SnapshotManager::PressPlayAginButton() { Scenes::Load("Home"); }

void SnapshotManager::ShowButtons(bool shown) const {
  snapshotButton->Activate(shown);
  playAginButton->Activate(shown);
  ShowCorners(shown);
}

Routine SnapshotManager::RecordFrame() {
  ShowButtons(false);
  // The hidden buttons must be gone from the drawn picture before it is captured, hence the wait
  // for the end of the frame.
  co_await EndOfFrame();
  const device::Permission permission = SavePhoto(Screen::Capture());
  // Comes before the check of the permission, so that the controls return after a refusal as well.
  ShowButtons(true);
  if (permission != device::Permission::Granted) co_return;

  // Allows one photo only: the button is dead from here on, and its holder shrinks away after the
  // flash.
  snapshotButton->Get<Button>()->interactable = false;
  vIcon.Spawn(buttonsCanvas).DestroyAfter(kCheckMarkSeconds);
  Sounds::Play(vSoundName);
  // Waits for the whole flash, about 0.4 seconds, before the button shrinks.
  co_await PlayWhiteScreen();
  Tweens::ScaleTo(*snapshotButton->Parent(), Vec2(0),
                  {.seconds = kButtonShrinkSeconds, .ease = Ease::EaseInElastic});
}

Routine SnapshotManager::PlayWhiteScreen() {
  SceneObject& flash = whiteScreen->Object();
  const Tweens::Options fade{.seconds = kFlashFadeSeconds, .ease = Ease::Linear};
  flash.Activate();
  // An earlier flash ended with a fade to 0, so each run starts again from full white.
  whiteScreen->color = kWhite;
  Tweens::FadeFrom(flash, 0, fade);
  // The hold counts from the start of the fade in: 0.1 seconds of fading, then about 0.2 of full
  // white.
  co_await Seconds(kFlashHoldSeconds);
  Tweens::FadeTo(flash, 0, fade);
  // Gives the fade out its time; hiding the object at once would cut it off.
  co_await Seconds(kFlashFadeSeconds);
  flash.Deactivate();
}
