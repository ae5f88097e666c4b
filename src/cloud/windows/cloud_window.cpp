/*
 * Gives the parents' windows their closing, their scaling for the screen's shape and the common
 * end of a request.
 */
#include "cloud/windows/cloud_window.h"

#include "core/utils/screen_shape.h"

namespace KivoCore {
using namespace engine;
namespace {

constexpr float kPortraitTabletScale = 0.8f, kLandscapeScale = 0.6f;

}  // namespace

void CloudWindow::CloseWindow() {
  Window::CloseWindow();
  CloseWindowEnd();
}

void CloudWindow::FitToScreen(SceneObject& body) {
  if (Utils::IsLandscape()) {
    body.SetScale(kLandscapeScale);
  } else if (Utils::GetScreenType() == ScreenType::PortraitTablet) {
    body.SetScale(kPortraitTabletScale);
  }
}

void CloudWindow::Conclude(const Ref<CloudWindow>& window, const Outcome& outcome) {
  WindowManager& windows = *WindowManager::instance;
  // The blocker goes first and without a condition, since the window may be gone by now. `OnDone`
  // runs before the messages, so they appear after it has closed the window.
  windows.HideClickBlocker();
  if (window && outcome.done) window->OnDone();
  if (!outcome.error.empty()) windows.ShowErrorMessage(outcome.error);
  if (!outcome.success.empty()) windows.ShowSuccessMessage(outcome.success);
}

}  // namespace KivoCore
