/*
 * Opens and closes the column of category buttons and reports the chosen category. On its first
 * frame the panel notes where everything was laid out, then closes; from then on `Tween` moves the
 * buttons and their background between the noted open places and the hidden ones. A category
 * button raises the static event at once and closes the panel a little later.
 */
#include "salon_play/strip/category_menu.h"

#include "core/utils/timers.h"
#include "engine/motion/tweens.h"
#include "salon_model/sounds.h"

using namespace engine;
using Tweens::Space;

namespace {

const ComponentType<CollapsableButtonsPanel> kPanelType;
const ComponentType<CategorySelectButton> kButtonType;

constexpr float kMoveSeconds = 0.3f;
constexpr float kCloseAfterChoiceSeconds = 0.3f;
constexpr float kOpenToggleDegrees = 90;
constexpr float kButtonX = 5;
constexpr const char* kCloseSound = "Buttons Right Menu";

}  // namespace

void CollapsableButtonsPanel::Describe(Fields& fields) {
  fields.Add("_buttonsHolder", _buttonsHolder);
  fields.Add("_toggleButton", _toggleButton);
  fields.Add("_buttonsBg", _buttonsBg);
  fields.Add("IsOpen", _isOpen);
  fields.Operation("Toggle", this, &CollapsableButtonsPanel::Toggle);
  fields.Operation("ForceClose", this, &CollapsableButtonsPanel::ForceClose);
}

void CollapsableButtonsPanel::OnFirstFrame() {
  // Takes the toggle button's place into the holder's space, because the buttons are moved in
  // local positions.
  _hiddenButtonYPosition = _buttonsHolder->ToLocal(_toggleButton->WorldPosition()).y;
  for (const Ref<SceneObject>& button : _buttonsHolder->Children()) {
    // Has to be noted before `ForceClose` below, which moves the buttons away from these places.
    _buttonsStartingYPositions.emplace_back(button, button->Position().y);
  }
  _buttonsBgStartSize = _buttonsBg->Object().Height();
  // The closed height is just the sprite's two borders: 20 and 24 would give 44.
  _buttonsBgEndSize = _buttonsBg->sprite->border.bottom + _buttonsBg->sprite->border.top;
  ForceClose();
}

void CollapsableButtonsPanel::Toggle() {
  // The sound is chosen first, since `Tween` changes `_isOpen`.
  Sounds::Play(_isOpen ? kCloseSound : "Open Right Vertical Menu");
  Tween(!_isOpen);
}

void CollapsableButtonsPanel::CloseIfOpen() {
  // On a closed panel `ForceClose` would show the background at its open height and shrink it once
  // more.
  if (_isOpen) ForceClose();
}

void CollapsableButtonsPanel::Tween(bool open) {
  // Set when the move starts and not when it ends, so a tap during the move turns it round.
  _isOpen = open;
  const Ease ease = open ? Ease::EaseOutBack : Ease::EaseOutExpo;
  Tweens::RotateTo(*_toggleButton, open ? kOpenToggleDegrees : 0, Space::Local,
                   {.seconds = kMoveSeconds});

  SceneObject& background = _buttonsBg->Object();
  background.Activate();
  Tweens::Stop(background);  // A closing that still runs would hide it under the open menu.
  // Runs between the two noted heights and not from the present one, even when it cuts another
  // move short.
  Tweens::Value(background, open ? _buttonsBgEndSize : _buttonsBgStartSize,
                open ? _buttonsBgStartSize : _buttonsBgEndSize,
                [&background](float height) { background.SetExtent({background.Width(), height}); },
                {.seconds = kMoveSeconds, .ease = ease, .on_complete = [&background, open] {
                   // The background must stay active while it shrinks, so a closing hides it only
                   // at the end.
                   background.Activate(open);
                 }});

  for (const auto& [button, open_y] : _buttonsStartingYPositions) {
    button->Activate();
    // When closing, all buttons gather at the toggle button's height; when opening, each returns
    // to its own noted height.
    Tweens::MoveTo(*button, Vec2(kButtonX, open ? open_y : _hiddenButtonYPosition), Space::Local,
                   {.seconds = kMoveSeconds, .ease = ease});
  }
}

void CategorySelectButton::Describe(Fields& fields) {
  SelectableButtonBase::Describe(fields);
  fields.Add("_type", _type);
  fields.Add("collapsableButtonsPanel", collapsableButtonsPanel);
}

void CategorySelectButton::OnFirstFrame() {
  if (_type == GameCategory::HairStyle) SetSelected();
}

void CategorySelectButton::OnClickInternal() {
  Sounds::Play(kCloseSound);
  OnSelectGameCategory.Raise(_type);
  // The player may have closed the panel with the toggle button within these 0.3 seconds, so the
  // timer closes it only if it is still open.
  KivoCore::Utils::SetTimer(*this, kCloseAfterChoiceSeconds,
                            [this] { collapsableButtonsPanel->CloseIfOpen(); });
}
