/*
 * Leads the player to a rating, through the rate-us window or straight to the store. `RateApp`
 * packs that choice into one action, which runs at once or after the parental gate.
 * `RateAppDirect` is the routine that reaches the store, and waits for the review sheet where it
 * uses one.
 */
#include "library/store/rate_app.h"

#include "core/native/ios_kivo_api.h"
#include "core/utils/platform.h"
#include "device/device.h"
#include "engine/data/prefs.h"
#include "library/data/library_data_manager.h"
#include "library/store/store_links.h"
#include "library/tracking/library_analytics.h"
#include "shell/windows/window_manager.h"

namespace KivoCore::Utils {
using namespace Library;
namespace {

void ShowRateUsWindow(const std::function<void(bool)>& onFinish) {
  const engine::Ref<Window> window = WindowManager::instance->OpenWindow("RateUs");
  // A window that didn't open and one of another class both fail this cast; only the latter has to
  // be closed.
  if (auto* prompt = dynamic_cast<RatePrompt*>(window.Get())) {
    return prompt->OnButtonClick.Subscribe(*window, onFinish);
  }
  SystemLogError("window is not of type RateUs!");
  if (window) window->CloseWindow();
}

bool Succeeded(const device::ReviewStep& step) {
  if (step.error != device::ReviewError::NoError) SystemLogError(engine::EnumName(step.error));
  return step.error == device::ReviewError::NoError;
}

}  // namespace

void RateApp(bool withParentalGate, std::function<void(bool)> onFinish) {
  if (!onFinish) onFinish = [](bool) {};
  const auto rate = [inReview = LibraryDataManager::Instance->IsGameInReview(), onFinish] {
    if (!inReview) return ShowRateUsWindow(onFinish);
    LibraryDataManager::Instance->Start(RateAppDirect());
    // Reports as soon as the routine has been started, not when the review ends.
    onFinish(true);
  };
  if (!withParentalGate) return rate();
  WindowManager::instance->OpenPerentalControlWithAction(rate, [onFinish] { onFinish(false); });
}

engine::Routine RateAppDirect() {
  const LibraryGame* game = LibraryDataManager::Instance->GetCurrentGame();
  if (!game) co_return SystemLogError("game is null!");
  if (IsIOS()) {
    const std::string& link = game->platforms.ios.itunesLink;
    LibraryAnalytics::Get().SendRateAppEvent();
    co_return IOSKivoAPI::RateApp(CheckStoreLink(link) ? link : "");
  }

  // Built before the waits. It holds its own strings, so `game` isn't read after them.
  const AndroidStoreUrl page = GetAndroidStoreUrl(*game);
  if (IsAndroidBuild() && ThisGame().androidStore == GameSettings::AndroidStoreType::GooglePlay) {
    device::Review& review = *device::Current().review;
    std::shared_ptr<const device::ReviewStep> step = review.Request();
    // Captures the pointer by reference, so the same test watches the second step once `step` is
    // replaced.
    const auto done = [&step] { return step->done; };
    co_await engine::Until(done);
    if (Succeeded(*step)) {
      step = review.Launch(step->ticket);
      co_await engine::Until(done);
      // Only a completed launch ends here. If the request or the launch fails, the error is logged
      // and the store page opens instead.
      if (Succeeded(*step)) co_return;
    }
  }
  LibraryAnalytics::Get().SendRateAppEvent();
  OpenSpecialUrlAndroid(page.url, page.package, page.urlFallback);
}

bool ShouldRateUsButtonBeVisible() { return engine::Prefs::GetInt(HIDE_RATE_US_FOREVER) != 1; }

}  // namespace KivoCore::Utils
