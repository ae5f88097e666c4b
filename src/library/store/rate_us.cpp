/*
 * Runs the rate-us window and the button that leads to a rating. Whichever way the window ends,
 * `_hasOutcome` lets `OnButtonClick` report once, and `_isClosing` lets the closing run once. The
 * choice never to rate is stored and announced through a static event, on which the buttons remove
 * themselves.
 */
#include "library/store/rate_us.h"

#include "engine/data/prefs.h"
#include "engine/motion/tweens.h"
#include "shell/buttons/button_base.h"

namespace KivoCore {
using namespace engine;

/// Starts the rating behind the parental gate, and goes when the player asks never to rate.
class RateUsButton : public ButtonBase {
  void OnCreate() override {
    ButtonBase::OnCreate();
    RateUs::HideRateUsForeverHandler.Subscribe(*this, &RateUsButton::HideRateUsButton);
  }

  void OnClick() override { Utils::RateApp(true, {}); }

  void HideRateUsButton() {
    // A holder with this button as its only child goes too, so no empty one stays behind; with two
    // children only the button goes.
    const Ref<SceneObject> holder = Object().Parent();
    (holder && holder->ChildCount() == 1 ? *holder : Object()).Destroy();
  }
};

namespace {

const ComponentType<RateUs> kWindowType;
const ComponentType<RateUsButton> kButtonType;

constexpr float kScaleSeconds = 0.5f;

}  // namespace

void RateUs::Describe(Fields& fields) {
  Window::Describe(fields);
  fields.Add("window", window);
  fields.Operation("RateApp", this, &RateUs::RateApp);
  fields.Operation("HideRateUsForever", this, &RateUs::HideRateUsForever);
}

void RateUs::OnFirstFrame() {
  // Closed before its first frame, the window must not start growing against the closing tween.
  if (_isClosing) return;
  const Vec2 startScale = window->Scale();
  window->SetScale(0);
  Tweens::ScaleTo(*window, startScale, {.seconds = kScaleSeconds, .ease = Ease::EaseOutBack});
}

void RateUs::RateApp() {
  if (std::exchange(_hasOutcome, true)) return;
  Start(RateAndClose());
  // Reported while the review may still be running; `RateAndClose` closes the window later.
  OnButtonClick.Raise(true);
}

Routine RateUs::RateAndClose() {
  co_await Utils::RateAppDirect();
  CloseWindow();
}

void RateUs::HideRateUsForever() {
  Prefs::SetInt(HIDE_RATE_US_FOREVER, 1);
  HideRateUsForeverHandler.Raise();
  // After "Rate" the window is still open while the store's review runs; it has reported already.
  const bool reported = std::exchange(_hasOutcome, true);
  // With `_hasOutcome` already set, closing can't report false ahead of the true below.
  CloseWindow();
  if (!reported) OnButtonClick.Raise(true);
}

void RateUs::CloseWindow() {
  // Reached twice when the player picks "never" during a review: `RateAndClose` calls again once
  // the review ends.
  if (std::exchange(_isClosing, true)) return;
  Window::CloseWindow();
  Tweens::ScaleTo(*window, Vec2(0),
                  {.seconds = kScaleSeconds, .ease = Ease::EaseInBack, .on_complete = [this] {
                     CloseWindowEnd();
                   }});
  if (!std::exchange(_hasOutcome, true)) OnButtonClick.Raise(false);
}

}  // namespace KivoCore
