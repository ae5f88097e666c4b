#pragma once

#include "engine/ui/image.h"
#include "shell/buttons/button_base.h"
#include "shell/carousel/scroll_focus_controller.h"

namespace CharacterSelection {

class CharacterSelectionButton;

/// The small button of one card, in the strip below the carousel.
class CharacterSelectionFocusButton : public engine::Component, public engine::ClickListener {
 public:
  enum class Mode { Normal, Selected };

  void Describe(engine::Fields& fields) override;
  void OnPointerClick(const engine::PointerEvent&) override;

  void Init(CharacterSelectionButton& card);
  void SetSelected();
  /// Scrolls its strip to bring it to the middle.
  void FocusOnMe();

 private:
  static inline engine::Ref<CharacterSelectionFocusButton> _current;

  void SetMode(Mode mode);

  engine::Ref<engine::Image> _image;
  engine::Sprite _normalModeSprite, _selectedModeSprite;
  engine::Ref<CharacterSelectionButton> _mySelectThemeButton;
};

/// A card of the carousel. A tap brings it into focus, where its video plays, and a tap there
/// chooses its character. Its object also has a scroll point, a size effect and a video player.
class CharacterSelectionButton : public KivoCore::ButtonBase {
 public:
  void Describe(engine::Fields& fields) override;

  /// The character's id.
  int Index() const { return _index; }
  CharacterSelectionFocusButton& MyFocusButton() const { return *_focusButton; }
  void FocusOnMe();

 private:
  void OnCreate() override;
  void OnClick() override;
  void OnFocus();
  engine::Routine PlayVideo();

  int _index = 1;
  /// The still picture that stands in until the video runs.
  engine::Ref<engine::SceneObject> _snapshot;
  engine::Ref<engine::RawImage> _rawImage;
  engine::Ref<CharacterSelectionFocusButton> _focusButton;
  engine::Ref<KivoCore::Carousel::ScrollPoint> _dynamicScrollPoint;
  engine::Ref<KivoCore::Carousel::ScrollFocusController> _theScrollFocusController;
};

}  // namespace CharacterSelection
