/*
 * Turns the pointer's state into press, hold and release, and takes, moves and puts down the tool
 * to match. A press passes IsToolPress and then TakeTool, which fills _tool and _takenToggle; a
 * release puts the tool down and shows its toggle again. canActiveItem tells whether the current
 * press may use a tool, and is true between presses.
 */
#include "engine/render/screen.h"
#include "salon_model/character/pupils.h"
#include "salon_model/sounds.h"
#include "salon_play/strip/content_touch_manager.h"
#include "salon_play/styling/game_play_manager.h"
#include "shell/library_link.h"

using namespace engine;

void GamePlayManager::OnFrame() {
  // _mouseIsDown keeps this running for one frame after the pointer is up, so that the release is
  // handled.
  if (KivoCore::library_link.is_scene_open() || !(Input::PointerHeld() || _mouseIsDown)) return;
  _mousePosition = Screen::ToWorld(Input::PointerPosition());
  if (!Input::PointerHeld()) {
    OnUpdateMouseUp();
  } else if (Input::PointerWentDown()) {
    OnUpdateMouseDown(false);
  } else if (!canActiveItem && ContentTouchManager::IsDragingToggle) {
    // The press began on the strip and was refused a tool, and has since become a pull on a
    // toggle. Treating it as a new press sets canActiveItem, so this happens once in a drag.
    OnUpdateMouseDown(true);
  } else {
    OnUpdateMouse();
  }
}

void GamePlayManager::OnUpdateMouseDown(bool from_strip) {
  if (_tool) OnUpdateMouseUp();  // The release went unseen, under the library.
  _mouseIsDown = true;
  canActiveItem = from_strip || IsToolPress();
  if (!canActiveItem) return;
  CloseCollapsableButtonsPanel();
  Pupils::Active = true;
  TakeTool(from_strip);
}

bool GamePlayManager::IsToolPress() {
  const bool on_strip = _mousePosition.y < _strip.TopLine();
  const Ref<SceneObject> selected = Pointer::Selection();
  const bool editing =
      selected && (selected->Get<DragItem>() || selected->Get<ModifyItemsSliderBase>());
  // A press on the strip always ends editing. Elsewhere, a selected accessory or slider keeps it
  // going.
  if (on_strip || !editing) DeselectItems();
  return !on_strip && !selected;
}

void GamePlayManager::TakeTool(bool from_strip) {
  if (_currentToggleItemKind == ToggleItemKind::None) return;
  ToolInHand::Grip grip{.kind = _currentToggleItemKind,
                        .from_strip = from_strip,
                        .face = faceTransform,
                        .particles = _particles};
  _takenToggle = _currentToggle;
  if (grip.kind == ToggleItemKind::HairSpray) {
    // A page where no spray was chosen gets an empty entry here, and the check for a toggle below
    // then ends the attempt.
    const Spray& spray = sprayByPanelIndex[_strip.CurrentPage()];
    grip.spray_id = spray.id;
    _takenToggle = spray.toggle;
  }
  if (!_takenToggle) return;
  _tool = ToolInHand::Take(std::move(grip), *cameraButton->Parent(), _mousePosition);
  if (!_tool) return;
  // Hidden only once there is a tool, because a release without one returns before it shows the
  // toggle again.
  _takenToggle->Object().Deactivate();
  _rules.Begin(*_tool, _mousePosition);
}

void GamePlayManager::OnUpdateMouse() {
  _mouseIsDown = true;
  if (!_tool) return;
  _tool->Follow(_mousePosition);
  _rules.Apply(_mousePosition);
}

void GamePlayManager::OnUpdateMouseUp() {
  _mouseIsDown = false;
  _character->SetIdleIfNeeded();
  _character->LockAnimationState = false;
  if (std::exchange(canActiveItem, true))
    KivoCore::SoundManager::instance->Stop(Sounds::kMainChannel);

  const Ref<ToolInHand> tool = std::exchange(_tool, {});
  if (!tool) return;
  if (tool->Held().kind == ToggleItemKind::HairDrayer) Sounds::Play("Dryer End 2");
  tool->PutDown();
  if (!_takenToggle) return;
  _takenToggle->Object().Activate();
  _takenToggle->OnValueChanged(true);
}

void GamePlayManager::DeselectItems() {
  _scaleItemsSlider->DeselectCurrentItem();
  _rotateItemsSlider->DeselectCurrentItem();
}

void GamePlayManager::ToggleItemSwitchToOn(ToggleItem& toggle) {
  _currentToggle = toggle;
  _currentToggleItemKind = toggle.toggleItemKind;
}

void GamePlayManager::HairSprayItemSwitchToOn(int spray_id, SceneObject& toggle) {
  sprayByPanelIndex[_strip.CurrentPage()] = {spray_id, toggle.Get<ToggleItem>()};
}
