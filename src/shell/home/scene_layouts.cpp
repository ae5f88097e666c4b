/*
 * Makes a scene's button canvas at the right moment and passes visibility and claimed corners on
 * to it. Requests can come before the canvas exists, so each is kept in a flag as well as applied
 * to a canvas that is already there. The home scene waits before making its canvas, and then
 * offers the welcome popup.
 */
#include "shell/home/scene_layouts.h"

#include "core/utils/system_log.h"
#include "engine/base/clock.h"
#include "engine/data/prefs.h"
#include "shell/home/first_time_popup.h"
#include "shell/library_link.h"
#include "shell/scenes/screen_loader.h"

namespace KivoCore {
using namespace engine;
namespace {

const ComponentType<HomeLayout> kHomeType;
const ComponentType<EndSessionLayout> kEndSessionType;

constexpr double MAX_TIME_TO_WAIT = 3;  // seconds

}  // namespace

void SceneLayout::CreateCanvas() {
  _buttonsCanvas = _template.Spawn().Get<SceneButtonsCanvasBase>();
  // Applies a `Hide` that came before the canvas.
  _buttonsCanvas->SetVisible(_isVisible);
}

void SceneLayout::SetCanvasVisible(bool visible) {
  _isVisible = visible;
  if (_buttonsCanvas) _buttonsCanvas->SetVisible(visible);
}

void SceneLayout::HideAndDestroy() {
  // The canvas is spawned without this object as parent, so it is destroyed separately.
  if (_buttonsCanvas) _buttonsCanvas->Object().Destroy();
  Object().Destroy();
}

Routine HomeLayout::CreateWhenReady() {
  co_await Until([] { return !ScreenLoader::instance->IsLoadingScreen(); });
  // Counted from the end of loading, so a slow load takes nothing from the 3 seconds.
  const double deadline = Clock::Time() + MAX_TIME_TO_WAIT;
  co_await Until([deadline] { return library_link.is_data_ready() || Clock::Time() > deadline; });
  if (!library_link.is_data_ready()) Utils::SystemLogError("(safeTimer > MAX_TIME_TO_WAIT");
  // Reached after a timeout too: late data costs a log entry, not the buttons.
  CreateCanvas();
  ShowFirstTimeUserWelcomePopupIfNeeded();
}

void HomeLayout::ShowFirstTimeUserWelcomePopupIfNeeded() {
  if (Prefs::GetInt(FirstTimePopup::DID_SHOW_KEY) == 1) return;
  FirstTimePopup::Create();
  // Stored on opening, so a popup that is cut short is not shown again.
  Prefs::SetInt(FirstTimePopup::DID_SHOW_KEY, 1);
}

void HomeLayout::ClearBottomRight() {
  _isClearBottomRightCalled = true;
  if (const auto canvas = _buttonsCanvas.As<HomeButtonsCanvas>()) canvas->ClearBottomRight();
}

void EndSessionLayout::ClearBottomLeft() {
  SceneLayout::ClearBottomLeft();
  if (const auto canvas = _buttonsCanvas.As<EndSessionButtonsCanvas>()) canvas->ClearBottomLeft();
}

}  // namespace KivoCore
