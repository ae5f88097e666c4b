/*
 * Sets up the styling scene and answers its buttons, category choices and page changes. OnCreate
 * reads the stored character, gives her items to the strip, loads the theme's pictures and hair
 * and puts on the default outfit. OnFirstFrame then builds the first category and starts the
 * entrance. Choosing a category or a page updates _currentToggleItemKind, which decides the tool
 * that the next touch takes.
 */
#include "salon_play/styling/game_play_manager.h"

#include <algorithm>

#include "core/utils/loading.h"
#include "core/utils/screen_shape.h"
#include "core/utils/timers.h"
#include "engine/motion/tweens.h"
#include "salon_model/accessories/earings.h"
#include "salon_model/sprays/hair_spray.h"
#include "salon_play/stored_choices.h"
#include "salon_play/styling/default_outfit.h"
#include "shell/scenes/screen_loader.h"
#include "shell/windows/window_manager.h"

using namespace engine;
using namespace KivoCore;
using Tweens::Space;

namespace {

const ComponentType<GamePlayManager> kType;

/// A tall screen shows more of her, so the body's two lowest points move down and out.
constexpr Vec2 kTallBodyGrowth{10, -45};

// She slides in from the right and above, swaying, and then drops into the chair.
constexpr float kEntranceLift = 50, kSeatedX = -24;  // screen units
constexpr float kEntranceDegrees = -2;
constexpr float kSwayDegrees[] = {2, -1, 0};
constexpr float kSwaySeconds = 0.4f, kSlideInSeconds = 0.8f;
// The delay counts from the end of the slide, so the drop runs from 1.0 to about 1.53 seconds,
// after the swaying has ended.
constexpr float kDropDelaySeconds = 0.2f, kDropSeconds = 0.528f;
constexpr float kRelaxAfterSeconds = 0.22f;

}  // namespace

void GamePlayManager::Describe(Fields& fields) {
  fields.Add("bg", bg);
  fields.Add("chair", chair);
  fields.Add("panel", panel);
  fields.Add("faceTransform", faceTransform);
  fields.Add("screen", screen);
  fields.Add("cameraButton", cameraButton);
  fields.Add("_character", _character);
  fields.Add("_bodyCollider", _bodyCollider);
  fields.Add("collapsableButtonsPanel", collapsableButtonsPanel);
  fields.Add("_scaleItemsSlider", _scaleItemsSlider);
  fields.Add("_rotateItemsSlider", _rotateItemsSlider);
  fields.Add("CharacterID", CharacterID);
  fields.Add("_currentToggleItemKind", _currentToggleItemKind);
  _particles.Describe(fields);
  _overlay.Describe(fields);
  _strip.Describe(fields);
  fields.Operation("Snapshot", this, &GamePlayManager::Snapshot);
  fields.Operation("HomeScreen", this, &GamePlayManager::HomeScreen);
  fields.Operation("OpenCategoryWindow", this, &GamePlayManager::OpenCategoryWindow);
}

void GamePlayManager::OnCreate() {
  Instance = this;
  Current = this;
  // Comes before the steps below, since ReadItems finds her record by this id and the default
  // outfit picks its rows by it.
  CharacterID = Game::StoredChoices::CharacterId();
  Earings::ClearAddedItemSides();
  Subscribe();
  ReadItems();
  LoadTheme();
  WearDefaultOutfit(*this);
  if (Utils::IsTallScreen()) {
    Polygon& outline = _bodyCollider->paths.front();
    // The outline's first and last points must be its two lowest. The first moves by (-10, -45)
    // and the last by (10, -45), so the body grows wider as well as longer.
    outline.front() += kTallBodyGrowth * Vec2(-1, 1);
    outline.back() += kTallBodyGrowth;
  }
}

void GamePlayManager::Subscribe() {
  _overlay.Watch(*this);
  _scaleItemsSlider->OnBecomeVisible.Subscribe(*this,
                                               &GamePlayManager::CloseCollapsableButtonsPanel);
  SnapScrollRect::MoveToPanelHandler.Subscribe(*this, &GamePlayManager::MoveToPanel);
  ToggleItem::ToggleSwitchToOnHandler.Subscribe(*this, &GamePlayManager::ToggleItemSwitchToOn);
  HairSpray::ToggleSpaySwitchToOnHandler.Subscribe(*this,
                                                   &GamePlayManager::HairSprayItemSwitchToOn);
  CategorySelectButton::OnSelectGameCategory.Subscribe(*this, &GamePlayManager::BuildPanels);
  // Serves resources that arrive after the first frame, while OnFirstFrame looks for those already
  // there. InitHairs ignores a second call, so both may happen.
  Hair::OnLoadHairResources.Subscribe(*this, [this] { _hair.InitHairs(_mousePosition); });
}

void GamePlayManager::ReadItems() {
  const auto record = Model::Manager::Characters().find(CharacterID);
  // Without a record the strip gets no items, so the accessory and spray categories stay empty
  // while the hair tools still work from their own templates.
  if (record == Model::Manager::Characters().end()) {
    return Log::Error(
        fmt::format("The character [{}] has no record, and so no items", CharacterID));
  }
  _newCharacterItemIds = Game::StoredChoices::NewItemIds();
  // Keeps only the new items that this character has, so that Snapshot later clears hers and
  // leaves the others stored.
  std::erase_if(_newCharacterItemIds, [&](int id) { return !record->second.HasItem(id); });
  _strip.SetItems(BuildPageMap(record->second.Items()));
}

void GamePlayManager::LoadTheme() {
  const std::string theme = ThemeName();
  _character->SetSkeletonData("CharactersData/" + theme + "_SkeletonData");
  for (const auto& [image, prefix] :
       {std::pair(bg, "BG_"), std::pair(chair, "chair_"), std::pair(panel, "panel_")}) {
    image->sprite =
        Utils::LoadFromResources<Sprite>(fmt::format("Gameplay/Backgrounds/{}{}", prefix, theme));
  }
  // Has to come before InitHairs, which does its work once and only on the pieces collected here.
  _hair.Load(*_character, theme);
}

void GamePlayManager::OnFirstFrame() {
  DeselectItems();  // What she arrives in has just announced itself, but nobody touched it.
  BuildPanels(GameCategory::HairStyle);
  if (Hair::IsLoadHairResources()) _hair.InitHairs(_mousePosition);
  PlayEntrance();
}

void GamePlayManager::PlayEntrance() {
  SceneObject& her = _character->Object();
  // Read before she is lifted, as this is the height that the drop must bring her back to.
  const float seated_y = her.WorldPosition().y;
  her.SetPosition(her.Position() + Vec2(screen->Width() / 4, kEntranceLift));
  her.SetAngle(kEntranceDegrees);

  // Moves x alone. Her height stays lifted until the slide completes and AfterCharacterFirstMove
  // starts the drop.
  Tweens::MoveTo(her, Tweens::X(kSeatedX), Space::Local,
                 {.seconds = kSlideInSeconds,
                  .ease = Ease::EaseInOutSine,
                  .on_complete = [this, seated_y] { AfterCharacterFirstMove(seated_y); }});
  float delay = 0;
  for (const float degrees : kSwayDegrees) {
    // The turns are all queued now, with delays of 0, 0.4 and 0.8 seconds, so that each starts as
    // the one before it ends.
    Tweens::RotateTo(her, degrees, Space::Local,
                     {.seconds = kSwaySeconds, .delay = delay, .ease = Ease::EaseInOutSine});
    delay += kSwaySeconds;
  }
  Utils::SetTimer(*this, kRelaxAfterSeconds, [this] { _character->SetRelaxed(false); });
}

void GamePlayManager::AfterCharacterFirstMove(float world_y) {
  // World space, because the height was read as a world position.
  Tweens::MoveTo(_character->Object(), Tweens::Y(world_y), Space::World,
                 {.seconds = kDropSeconds, .delay = kDropDelaySeconds, .ease = Ease::EaseOutSine});
}

bool GamePlayManager::IsTouchingHead(Vec2 world_point) const {
  // An earring counts as part of the head, so a touch that meets only its collider still gives
  // true.
  return std::ranges::any_of(Physics::CollidersAt(world_point), [](const Ref<Collider>& collider) {
    return collider->Object().tag == Tags::Head || collider->Object().tag == Tags::Earings;
  });
}

void GamePlayManager::BuildPanels(GameCategory category) {
  // Cleared before the strip is rebuilt, so that a toggle announcing itself during the build would
  // keep its kind. While it is None, TakeTool takes nothing.
  _currentToggleItemKind = ToggleItemKind::None;
  _strip.BuildPanels(category, CharacterID);
}

void GamePlayManager::MoveToPanel(int index) {
  if (index < 0 || index >= _strip.PageCount()) return;
  // Stays None when the page has no tool switched on, so the tool of the page before is not
  // carried over.
  _currentToggleItemKind = ToggleItemKind::None;
  if (const Ref<ToggleItem> toggle = _strip.ToolOn(index)) ToggleItemSwitchToOn(*toggle);
}

void GamePlayManager::OpenCategoryWindow() { WindowManager::instance->OpenWindow("Categories"); }

void GamePlayManager::Snapshot() {
  // A second tap during the change of scene does nothing.
  if (ScreenLoader::instance->IsLoadingScreen()) return;
  // Read afresh, because the member holds only her share of the list. If 3, 7 and 9 are stored and
  // 7 is hers, 3 and 9 remain.
  std::vector<int> still_new = Game::StoredChoices::NewItemIds();
  std::erase_if(still_new,
                [this](int id) { return std::ranges::count(_newCharacterItemIds, id) > 0; });
  Game::StoredChoices::SetNewItemIds(still_new);

  // Ends an entrance still under way, which would otherwise go on moving her while she is carried
  // over.
  Tweens::Stop(_character->Object());
  _character->SetFreezeAndSmile();
  SetEnabled(false);  // The release of this very tap would unlock her again.
  // Goes to the next scene by build index, so the snapshot scene must directly follow this one in
  // the build order.
  ScreenLoader::instance->MoveToScene(Scenes::Active().BuildIndex() + 1, 0, ScreenTransition::None,
                                      _character->Object());
}

void GamePlayManager::HomeScreen() {
  ScreenLoader::instance->MoveToScene("Home", ScreenTransitionDirection::Left,
                                      ScreenLoader::kSlideSeconds, ScreenTransition::Slide);
}
