/*
 * Opens the character scene on a stored start card and keeps the strip in step with the carousel.
 * `Enter` waits for the loader and then moves to the card, while later snaps arrive through
 * `OnBeforeSnap`, which marks and centres the matching small button. The cards call the static
 * functions for the swipe sound and for the way into the game.
 */
#include "salon_play/selection/character_selection_manager.h"

#include "salon_model/sounds.h"
#include "salon_play/stored_choices.h"
#include "shell/scenes/screen_loader.h"

using namespace engine;
using namespace KivoCore;

namespace CharacterSelection {
namespace {
const ComponentType<CharacterSelectionManager> kType;
}

void CharacterSelectionManager::Describe(Fields& fields) {
  fields.Add("_scrollFocusController", _scrollFocusController);
  _overlay.Describe(fields);
  fields.Operation("OnBackButtonClick", this, &CharacterSelectionManager::OnBackButtonClick);
}

void CharacterSelectionManager::OnCreate() {
  Instance = this;
  _overlay.Watch(*this);
  // The start card is an index into this list, not a character id.
  _buttons = _scrollFocusController->Object().GetAllBelow<CharacterSelectionButton>();
  _scrollFocusController->OnBeforeSnapToScrollPoint.Subscribe(
      *this, &CharacterSelectionManager::OnBeforeSnap);
}

Routine CharacterSelectionManager::Enter() {
  co_await Until([] { return !ScreenLoader::instance->IsLoadingScreen(); });
  const int count = static_cast<int>(_buttons.size());
  // This also stores the number for the next visit, so it is called just once here.
  const int index = Game::StoredChoices::TakeStartCard(count);

  // The carousel starts at its far end, so the first card has the longest way to come.
  _scrollFocusController->scrollRect->SetHorizontalPosition(1);
  float& seconds = _scrollFocusController->scrollMover->settings.animationLength;
  // Borrows the mover's length for this one move and puts it back after `FocusOnMe`. With 4 cards,
  // index 0 takes 1 second, index 1 takes 0.75 and index 3 takes 0.25.
  const float usual =
      std::exchange(seconds, 1 - static_cast<float>(index) / static_cast<float>(count));
  _buttons[index]->FocusOnMe();
  seconds = usual;
  _buttons[index]->MyFocusButton().SetSelected();
  _buttons[index]->MyFocusButton().FocusOnMe();
}

void CharacterSelectionManager::OnBeforeSnap(Carousel::ScrollPoint& point) {
  // A point without a card is logged, and the swipe sound still plays.
  if (const Ref<CharacterSelectionButton> card = point.Object().Get<CharacterSelectionButton>()) {
    card->MyFocusButton().SetSelected();
    card->MyFocusButton().FocusOnMe();
  } else {
    Log::Error("button is null for scrollPoint[" + point.Label() + "]");
  }
  PlaySwipeSound();
}

void CharacterSelectionManager::OpenTheme(int characterId) {
  // Stored before the move begins, so that later scenes can read it, as `SnapshotManager` does for
  // its background.
  Game::StoredChoices::SetCharacterId(characterId);
  Sounds::Play("Play (Start Game)");
  ScreenLoader::instance->MoveToScene("GamePlay", ScreenTransitionDirection::Right,
                                      ScreenLoader::kSlideSeconds, ScreenTransition::Slide);
}

void CharacterSelectionManager::PlaySwipeSound() { Sounds::Play("Change Skin Tone"); }

void CharacterSelectionManager::OnBackButtonClick() {
  if (!ScreenLoader::instance->IsLoadingScreen()) Scenes::Load("Home");
}

}  // namespace CharacterSelection
