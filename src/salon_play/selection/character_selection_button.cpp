/*
 * Runs the carousel's cards and the small buttons of the strip, which are paired in `Init`. A tap
 * on a small button, or on a card out of focus, moves the carousel to the card and marks the small
 * button. The focus event of a card's scroll point then decides which video plays. A tap on the
 * card already in focus opens its theme through the manager. The marked button is shared state,
 * kept in the static `_current`.
 */
#include "salon_play/selection/character_selection_button.h"

#include "core/utils/screen_shape.h"
#include "core/utils/timers.h"
#include "engine/media/video_player.h"
#include "engine/motion/tweens.h"
#include "salon_play/game_utils.h"
#include "salon_play/selection/character_selection_manager.h"
#include "shell/carousel/focus_effects.h"
#include "shell/scenes/screen_loader.h"

using namespace engine;
using namespace KivoCore;

namespace CharacterSelection {
namespace {

const ComponentType<CharacterSelectionFocusButton> kSelectorType;
const ComponentType<CharacterSelectionButton> kCardType;

constexpr const char* kStripTween = "FocusButtonScrollRectMoveTween";
constexpr float kStripMoveSeconds = 0.1f;

/// Factors for a card out of focus and in focus: a squatter screen has less height for it.
Vec2 CardFactors() {
  // Tested first, so that a very tall screen keeps the full size even if it counts as tall too.
  if (Utils::IsVeryTallScreen()) return {1, 1};
  return Utils::IsTallScreen() ? Vec2(0.88f, 0.9f) : Vec2(0.6f, 0.65f);
}

}  // namespace

void CharacterSelectionFocusButton::Describe(Fields& fields) {
  fields.Add("_image", _image);
  fields.Add("_normalModeSprite", _normalModeSprite);
  fields.Add("_selectedModeSprite", _selectedModeSprite);
}

void CharacterSelectionFocusButton::Init(CharacterSelectionButton& card) {
  _mySelectThemeButton = card;
}

void CharacterSelectionFocusButton::OnPointerClick(const PointerEvent&) {
  // A tap on the marked button must not play the swipe sound or start the move again.
  if (_current == this) return;
  _mySelectThemeButton->FocusOnMe();
  SetSelected();
}

void CharacterSelectionFocusButton::SetSelected() {
  // The old button is reset before the new one is marked. When both are the same, the other order
  // would leave it in the normal mode.
  if (_current) _current->SetMode(Mode::Normal);
  SetMode(Mode::Selected);
  _current = this;
}

void CharacterSelectionFocusButton::SetMode(Mode mode) {
  _image->sprite = mode == Mode::Selected ? _selectedModeSprite : _normalModeSprite;
  _image->SizeToSprite();
}

void CharacterSelectionFocusButton::FocusOnMe() {
  const Ref<ScrollView> strip = Object().GetAbove<ScrollView>();
  const float target = Game::Utils::GetCenteredNormalizedPosition(*strip, Object()).x;
  // Ends an earlier move by its name, so that two moves don't pull the strip at the same time.
  Tweens::Stop(strip->Object(), kStripTween);
  // The target is fixed now, but the start is read in the next frame, when the move begins. The
  // closures hold `strip` by value because they run after this method has returned.
  Utils::ExecuteNextFrame(*this, [strip, target] {
    Tweens::Value(strip->Object(), strip->NormalizedPosition().x, target,
                  [strip](float position) { strip->SetHorizontalPosition(position); },
                  {.seconds = kStripMoveSeconds, .ease = Ease::Linear, .name = kStripTween});
  });
}

void CharacterSelectionButton::Describe(Fields& fields) {
  fields.Add("_index", _index);
  fields.Add("_snapshot", _snapshot);
  fields.Add("_rawImage", _rawImage);
  fields.Add("_focusButton", _focusButton);
}

void CharacterSelectionButton::OnCreate() {
  ButtonBase::OnCreate();
  _dynamicScrollPoint = Object().Get<Carousel::ScrollPoint>();
  _theScrollFocusController = Object().GetAbove<Carousel::ScrollFocusController>();
  _dynamicScrollPoint->OnFocus.Subscribe(*this, &CharacterSelectionButton::OnFocus);
  _focusButton->Init(*this);

  Carousel::SizeDeltaFocusEffect& effect = *Object().Get<Carousel::SizeDeltaFocusEffect>();
  // Scales the limits set on this card's own effect, so it must happen just once: on the squattest
  // screens they drop to 60% and 65%, and a second run would shrink them again.
  effect.minEffectValue *= CardFactors().x;
  effect.maxEffectValue *= CardFactors().y;
}

void CharacterSelectionButton::OnClick() {
  if (ScreenLoader::instance->IsLoadingScreen()) return;
  // The controller's current point tells the two meanings of a tap apart: the card in focus opens,
  // another one only moves into focus.
  if (_theScrollFocusController->current == _dynamicScrollPoint)
    return CharacterSelectionManager::OpenTheme(_index);
  FocusOnMe();
  _focusButton->SetSelected();
}

void CharacterSelectionButton::FocusOnMe() {
  CharacterSelectionManager::PlaySwipeSound();
  _theScrollFocusController->MoveTo(_dynamicScrollPoint);
}

void CharacterSelectionButton::OnFocus() {
  // Goes through the cards of all focus points, this one included. Stopping their routines ends a
  // `PlayVideo` that still waits for its first frame, so the new one has to start after the loop.
  // Each point's object needs both a card and a video player.
  for (const auto& point : _theScrollFocusController->focusPoints) {
    point->Object().Get<CharacterSelectionButton>()->StopRoutines();
    point->Object().Get<VideoPlayer>()->Pause();
  }
  Start(PlayVideo());
}

Routine CharacterSelectionButton::PlayVideo() {
  const Ref<VideoPlayer> player = Object().Get<VideoPlayer>();
  player->Play();
  // The snapshot stays until the player has moved past frame 0, and goes only after the picture is
  // in place, so no empty card shows in between.
  co_await Until([player] { return player->FrameNumber() > 0; });
  _rawImage->texture = player->Picture();
  _snapshot->Deactivate();
}

}  // namespace CharacterSelection
