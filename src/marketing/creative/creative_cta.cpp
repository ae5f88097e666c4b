/*
 * Carries out what a tap on a creative asks for, chosen by the type of its data: promoting a game
 * or bundle, playing next, rating or opening the library. Every branch ends in a `report`
 * callback, at once or after a gate or store has answered. A report of true leads to
 * `OnCTAExecuted`, which tells the subscribers and registers the tap for conversion tracking. The
 * callbacks hold the model by shared pointer, so it outlives the wait.
 */
#include "marketing/creative/creative_cta.h"

#include "engine/data/prefs.h"
#include "library/data/library_data_manager.h"
#include "library/scene/library_manager.h"
#include "library/store/rate_app.h"
#include "library/store/store_links.h"
#include "marketing/creative/creative_tracking_manager.h"
#include "marketing/creative/promotion_data.h"
#include "marketing/views/creative_pages.h"
#include "marketing/views/creative_view.h"
#include "shell/windows/window_manager.h"

namespace KivoCore::Creative {
using namespace Serializable;
using CTAType = PromotionData::CTAType;
namespace {

bool NoCaseFor(const std::string& type) {
  Utils::SystemLogError("No case found for type[" + type + "]");
  return false;
}

// An unknown bundle and one without a link both end as an empty URL, which is logged and gives
// false.
bool OpenBundleInStore(int bundleId) {
  const Library::LibraryGame* bundle = Library::CurrentLibrary().GetGame(bundleId);
  const std::string storeUrl = bundle ? bundle->GetStoreUrl() : "";
  if (storeUrl.empty()) Utils::SystemLogError("storeUrl is null or empty!");
  return !storeUrl.empty() && Utils::OpenStoreLink(storeUrl);
}

bool AnnouncePlayNext(PlayNextData& data) {
  if (!CreativeCTA::OnPlayNextClickAction.HasSubscribers()) {
    Utils::SystemLogError("OnPlayNextClickAction is not assigned!");
  }
  const PlayNextData::OptionInfo* option = data.GetOptionToUse();
  // Returning false here keeps `OnCTAExecuted` from running, so no tap is registered.
  if (!option) {
    Utils::SystemLogError("option is null!");
    return false;
  }
  CreativeCTA::OnPlayNextClickAction.Raise(option->number);
  return true;
}

/// Whatever the answer, the creative doesn't ask again.
void AskForRating(const CreativeCTA::Report& report) {
  Utils::RateApp(false, [report](bool rated) {
    engine::Prefs::SetInt(HIDE_RATE_US_FOREVER, 1);
    report(rated);
  });
}

}  // namespace

void OpenPromotedGame(CreativeModel& model, int gameId, CreativeCTA::Report report) {
  const auto& library = *Library::LibraryDataManager::Instance;
  // Whether the game is installed is read before the opening starts. The gate event is sent only
  // if the game opened and was not installed at that moment.
  library.OpenGame(gameId, true,
                   [model = model.shared_from_this(), report = std::move(report),
                    gated = !library.IsGameInstalled(gameId)](bool opened) {
                     report(opened);
                     if (opened && gated) {
                       model->SendAnalyticsEventIfNeeded(CreativeEventType::PassParentalGate);
                     }
                   });
}

void CreativeCTA::Execute(Report onFinish) {
  // The caller's `onFinish` runs first, then `OnCTAExecuted`, and the latter only on success.
  const Report report = [model = _creativeModel.shared_from_this(),
                         onFinish = std::move(onFinish)](bool done) {
    if (onFinish) onFinish(done);
    if (done) model->creativeCTA.OnCTAExecuted();
  };

  if (auto* promotion = _creativeModel.As<PromotionData>()) {
    Promote(*promotion, report);
  } else if (auto* playNext = _creativeModel.As<PlayNextData>()) {
    report(AnnouncePlayNext(*playNext));
  } else if (_creativeModel.As<RateUsData>()) {
    ExecuteWithParentalGate([report] { AskForRating(report); }, report);
  } else if (_creativeModel.As<LibrarySceneData>()) {
    Library::LibraryManager::OpenScene(Library::LibraryType::Regular, engine::Scenes::Mode::OnTop);
    report(true);
  } else {
    const CreativeDataBase& data = *_creativeModel.data;
    report(NoCaseFor(engine::TypeName(typeid(data))));
  }
}

void CreativeCTA::Promote(PromotionData& data, const Report& report) {
  const int id = data.GetPromotedId();
  const bool isBundle = _creativeModel.As<BundleCrossPromotionData>();
  // Set before any report, because `report(true)` may run `OnCTAExecuted` at once, and that passes
  // these parameters to the tracking.
  ExtraParamsForTracking = {id};

  switch (data.GetCTAType()) {
    case CTAType::LibraryGamePage:
      if (isBundle) {
        CreativeLibraryGameBundleWindow::Create(id, _creativeModel.shared_from_this());
      } else {
        CreativeLibraryGameWindow::Create(id, _creativeModel.shared_from_this());
      }
      return report(true);
    case CTAType::Popup:
      // A single game needs no gate here, as `OpenPromotedGame` sends the gate event itself. A
      // bundle's store link is opened only after the gate.
      if (!isBundle) return OpenPromotedGame(_creativeModel, id, report);
      return ExecuteWithParentalGate([id, report] { report(OpenBundleInStore(id)); }, report);
  }
  report(NoCaseFor(engine::EnumName(data.GetCTAType())));
}

// Passing the gate sends its event and then runs `action`, which must do its own reporting. Only
// the other outcome is reported here, as false.
void CreativeCTA::ExecuteWithParentalGate(std::function<void()> action, const Report& report) {
  WindowManager::instance->OpenPerentalControlWithAction(
      [model = _creativeModel.shared_from_this(), action = std::move(action)] {
        model->SendAnalyticsEventIfNeeded(CreativeEventType::PassParentalGate);
        action();
      },
      [report] { report(false); });
}

void CreativeCTA::OnCTAExecuted() {
  // Opening a page is not the action yet: the page reports its own.
  const auto* promotion = _creativeModel.As<PromotionData>();
  // The `report(true)` from opening a page ends here, so a tap that only shows the page is neither
  // announced nor registered.
  if (promotion && promotion->GetCTAType() == CTAType::LibraryGamePage) return;
  OnCTAExecutedAction.Raise(*this);
  DidActionExecuted = true;
  CreativeTrackingManager::RegisterCTA(_creativeModel, ExtraParamsForTracking);
}

// Unlike `OnCTAExecuted`, this registers nothing for conversion tracking. The flag is set and the
// widget, if there is one, is destroyed before the subscribers are told.
void CreativeCTA::OnCTAExecutedByOutsideBehaviour() {
  DidActionExecuted = true;
  if (_creativeModel.widgetView) _creativeModel.widgetView->Object().Destroy();
  OnCTAExecutedAction.Raise(*this);
}

}  // namespace KivoCore::Creative
