/*
 * Decides for each parsed creative whether it opens by itself now or sits as a widget in a corner.
 * ShowCreatives fetches the pictures, opens the first automatic one and queues those that follow;
 * when a queued pop-up is destroyed, OnWindowDestroy brings on the next while the budget lasts.
 * Views report to the manager, so that a scene load can remove them together with the queue, the
 * video players and the count. The base data lives apart from this: it is kept in Prefs, and its
 * date joins the device details meant for the server.
 */
#include "marketing/creative/creative_manager.h"

#include "cloud/account/user.h"
#include "core/settings/settings_manager.h"
#include "core/utils/loading.h"
#include "device/device.h"
#include "engine/data/json.h"
#include "engine/render/screen.h"
#include "library/data/library_data_manager.h"
#include "library/scene/library_manager.h"
#include "library/store/rate_app.h"
#include "marketing/creative/promotion_data.h"
#include "marketing/views/creative_pages.h"
#include "marketing/views/creative_popup_base.h"
#include "marketing/views/creative_widget_area.h"
#include "shell/home/scene_layouts.h"
#include "shell/localization/localization_info.h"
#include "shell/windows/window_manager.h"

namespace KivoCore::Creative {
using namespace engine;
using namespace Serializable;
namespace {

const ComponentType<CreativeManager> kType;

/// Null unless the creative has a widget, and this screen a place for it.
Ref<CreativeWidgetArea> AreaOf(const CreativeModel& model) {
  return model.data->hasWidget ? CreativeWidgetArea::Find(model.WidgetAreaKey) : nullptr;
}

/// The first slot of a bottom corner is where its button sits.
void TakeOverCorner(AreaKey key) {
  const bool left = key == AreaKey(Corner::BottomLeft, 1);
  if (HomeLayout::Instance) {
    if (left) HomeLayout::Instance->ClearBottomLeft();
    if (key == AreaKey(Corner::BottomRight, 1)) HomeLayout::Instance->ClearBottomRight();
  } else if (EndSessionLayout::Instance && left) {
    EndSessionLayout::Instance->ClearBottomLeft();
  }
}

// Finds the corners by position: only children with a negative y count, and the sign of x tells
// left from right. So (-300, -500) marks BottomLeft, while (0, -500) and a widget area mark
// nothing. Top corners are never reported.
std::set<Corner> CornersWithButtons() {
  std::set<Corner> corners;
  if (!SceneButtonsCanvasBase::Current) return corners;
  for (const Ref<SceneObject>& child : SceneButtonsCanvasBase::Current->Object().Children()) {
    const Vec2 place = child->Position();
    if (child->Get<CreativeWidgetArea>() || place.y >= 0 || place.x == 0) continue;
    corners.insert(place.x < 0 ? Corner::BottomLeft : Corner::BottomRight);
  }
  return corners;
}

}  // namespace

void CreativeManager::OnCreate() {
  if (!ClaimInstance(Instance, *this)) return;
  Scenes::OnLoaded().Subscribe(*this, [this](Scene&, Scenes::Mode) { ClearCurrentCreatives(); });
  Window::OnWindowDestroyEvent.Subscribe(*this, &CreativeManager::OnWindowDestroy);
  // Once an action was carried out, the creatives still waiting are dropped, and a pop-up that
  // closes afterwards no longer finds itself in the queue.
  CreativeCTA::OnCTAExecutedAction.Subscribe(
      *this, [this](CreativeCTA&) { _currentAutoPopsQueue.clear(); });
  LoadCachedBaseData();
}

void CreativeManager::LoadCachedBaseData() {
  const int build = SettingsManager::instance->MainSettings().bundleVersionCode;
  // Base data saved by another build is dropped before it can be read. Storing the new number lets
  // later runs of this build keep theirs.
  if (build != Prefs::GetInt(Keys::LAST_BUILD_NUMBER)) {
    Prefs::Remove(Keys::BASE_DATA);
    Prefs::SetInt(Keys::LAST_BUILD_NUMBER, build);
  }
  CurrentBaseData = Utils::TryLoadSerializableClassFromPrefs<CreativeBaseData>(Keys::BASE_DATA)
                        .value_or(CreativeBaseData());
}

void CreativeManager::SetBaseData(const CreativeBaseData& baseData) {
  CurrentBaseData = baseData;
  Prefs::SetText(Keys::BASE_DATA, ToJsonText(baseData));
  Prefs::SetText(Keys::LAST_LANGUAGE_REQUEST, baseData.requestedLanguageCode);
  Utils::SystemLog(
      fmt::format("Downloaded new creative BaseData json! creativeVersion[{}] dateModified[{}]",
                  baseData.creativeVersion, baseData.dateModified));
}

Json CreativeManager::GetLocalInfoForAnalytics() const {
  const auto [language, country] = LocalizationInfo::GetLanguageCodeAndCountryCode();
  Json info{{"installed_games", Library::LibraryDataManager::Instance->GetInstalledGames()},
            {"device_model", device::Current().system->Describe().model},
            {"language_code", language},
            {"country_code", country},
            {"is_signed_up", KivoCloud::User::IsSignedUser() ? "1" : "0"},
            {"screen_width", Screen::Width()},
            {"screen_height", Screen::Height()}};
  const std::string lastLanguage = Prefs::GetText(Keys::LAST_LANGUAGE_REQUEST);
  // The stored language is that of the last base data, so "en" stored and "fr" now sets the flag.
  // With none stored there is nothing to compare.
  if (!lastLanguage.empty() && lastLanguage != language) info["did_user_change_settings"] = "1";
  if (!CurrentBaseData.dateModified.empty()) {
    info["base_data_date_modified"] = CurrentBaseData.dateModified;
  }
  return info;
}

void CreativeManager::ShowCreatives(const std::vector<CreativeModelPtr>& models) {
  // The gate counts as a window: a library popped up behind it would be thrown away with the scene
  // when the gate leads on to the parents' area.
  const WindowManager& windows = *WindowManager::instance;
  const bool isWindowOpen =
      windows.AreThereAnyVisibleWindows() || windows.ParentalControlTransform().Active();
  TextureNames keep;
  for (const CreativeModelPtr& model : models) {
    if (model->As<RateUsData>() && !Utils::ShouldRateUsButtonBeVisible()) continue;
    if (!DownloadTextures(*model, keep)) continue;

    const Ref<CreativeWidgetArea> area = AreaOf(*model);
    // Only creatives already opened count against the budget, not those queued. With a budget of 2
    // and four pop-ups that qualify, the first opens and all four are queued; the second follows
    // when the first closes, and then the count of 2 ends it.
    if (!isWindowOpen && model->data->ShouldShowAutoPopNow() && HasAutoPopsLeft()) {
      if (_currentAutoPopsQueue.empty()) ShowAutoPop(model);
      _currentAutoPopsQueue.push_back(model);
    } else if (area) {
      area->CreateWidget(model);
    }
    // The corner's button goes even when the creative opens as a pop-up, since that leaves its
    // widget in this place when it closes.
    if (area) TakeOverCorner(model->WidgetAreaKey);
  }
  // Runs after the loop, because the deletion must know the pictures of the whole answer.
  SetAsCurrentTexturesForThisScene(_lastShowCreativesCallTextures, keep);
  FixWidgetsAreasIfNeeded();
}

void CreativeManager::ShowAutoPop(const CreativeModelPtr& model) {
  ++_autoPopsCounter;
  auto* promotion = model->As<PromotionData>();
  if (model->As<LibrarySceneData>()) {
    Library::LibraryManager::OpenScene(Library::LibraryType::Regular, Scenes::Mode::OnTop);
  } else if (promotion && promotion->GetCTAType() == PromotionData::CTAType::LibraryGamePage) {
    // Unlike a pop-up, a page doesn't leave the widget behind when it closes.
    if (const auto area = AreaOf(*model)) area->CreateWidget(model);
    const int id = promotion->GetPromotedId();
    if (id == 0 && model->As<BundleCrossPromotionData>()) {
      return Utils::SystemLogError("gameBundleId == 0");
    }
    model->creativeCTA.ExtraParamsForTracking = {id};
    CreativeLibraryGameWindow::Create(id, model);
  } else {
    CreativeUtils::OpenPopup(model);
  }
  // A bundle without an id has returned above, so its cool-down doesn't start.
  model->data->OnShowAutoPop();
}

void CreativeManager::OnWindowDestroy(Window& window) {
  const auto* popup = dynamic_cast<const ICreativePopup*>(&window);
  // The erase also serves as the test: a pop-up whose model isn't queued removes nothing and must
  // not bring on the next.
  if (!popup || std::erase(_currentAutoPopsQueue, popup->MyCreativeModel()) == 0) return;
  if (_currentAutoPopsQueue.empty() || !HasAutoPopsLeft()) return;
  // The window that is going still holds its name, and the next may be of the same kind.
  Utils::ExecuteNextFrame(*this, [this, next = _currentAutoPopsQueue.front()] {
    // By the next frame a scene load or an executed action may have emptied the queue, so the
    // captured model is shown only if it is still in front.
    if (!_currentAutoPopsQueue.empty() && _currentAutoPopsQueue.front() == next) ShowAutoPop(next);
  });
}

void CreativeManager::FixWidgetsAreasIfNeeded() {
  const std::set<Corner> occupied = CornersWithButtons();
  for (const Corner corner :
       {Corner::BottomLeft, Corner::TopLeft, Corner::TopRight, Corner::BottomRight}) {
    const auto first = CreativeWidgetArea::Find({corner, 1});
    const auto second = CreativeWidgetArea::Find({corner, 2});
    // A corner with a button is left alone, since a widget moved to the first slot would land on
    // that button.
    if (occupied.contains(corner) || !first || !second) continue;
    if (!first->HasWidget() && second->HasWidget()) first->SetExistingWidget(*second->PopWidget());
  }
}

void CreativeManager::OnCreativeViewCreated(CreativeView& view) {
  _creativeViews.emplace_back(view);
}

void CreativeManager::OnCreativeViewDestroy(const CreativeView& view) {
  std::erase(_creativeViews, &view);
}

void CreativeManager::ClearCurrentCreatives() {
  // The list is emptied before it is walked, so that an OnCreativeViewDestroy call during this
  // loop can't change the container under it.
  for (const Ref<CreativeView>& view : std::exchange(_creativeViews, {})) {
    if (!view) continue;
    // Models are shared and may outlive their views; the mark tells whoever still holds one that
    // its scene is gone.
    if (view->MyModel) view->MyModel->isRelevant = false;
    view->Object().Destroy();
  }
  for (const auto& [model, player] : std::exchange(_videoPlayers, {})) player->Remove();
  _lastShowCreativesCallTextures.clear();
  _currentAutoPopsQueue.clear();
  _autoPopsCounter = 0;
}

}  // namespace KivoCore::Creative
