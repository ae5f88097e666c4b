#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace KivoCore {

inline constexpr const char* HIDE_RATE_US_FOREVER = "kivocore_hide_rate_us_forever";

/// What `Utils::RateApp` needs of the window "RateUs", whose class derives from this.
class RatePrompt {
 public:
  /// Once: true after its rate or never-again button, false when it was only closed.
  engine::Event<bool> OnButtonClick;

 protected:
  ~RatePrompt() = default;
};

namespace Utils {

/// While a store reviews the game it goes straight to the store's rating; otherwise it asks first,
/// in the rate-us window. `onFinish` may be empty; it may also run after its caller is gone, so it
/// captures a `Ref`. It never runs when the window can't be opened.
void RateApp(bool withParentalGate, std::function<void(bool)> onFinish = {});
/// The store's own rating sheet where there is one, else the game's store page.
engine::Routine RateAppDirect();
bool ShouldRateUsButtonBeVisible();

}  // namespace Utils
}  // namespace KivoCore
