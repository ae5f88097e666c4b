/*
 * Ties the carousel, its cards and the library overlay together for one scene. `OnCreate` gathers
 * the cards and subscribes, and the first frame starts `Enter`, which needs that list.
 */
#pragma once

#include <vector>

#include "salon_play/library_overlay.h"
#include "salon_play/selection/character_selection_button.h"

namespace CharacterSelection {

/// The scene with the carousel of characters. Each visit opens on the next card.
class CharacterSelectionManager : public engine::Component {
 public:
  // Empty until the first `OnCreate` sets it.
  static inline engine::Ref<CharacterSelectionManager> Instance;

  static void OpenTheme(int characterId);
  static void PlaySwipeSound();

  void Describe(engine::Fields& fields) override;
  void OnBackButtonClick();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(Enter()); }
  engine::Routine Enter();
  void OnBeforeSnap(KivoCore::Carousel::ScrollPoint& point);

  engine::Ref<KivoCore::Carousel::ScrollFocusController> _scrollFocusController;
  LibraryOverlay _overlay;
  // Filled in `OnCreate`; its size sets the range of start cards.
  std::vector<engine::Ref<CharacterSelectionButton>> _buttons;
};

}  // namespace CharacterSelection
