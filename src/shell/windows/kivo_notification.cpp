/*
 * Activating the object pops its window up from nothing and starts a timer; the timer or a call to
 * CloseWindow then shrinks it and deactivates the object.
 */
#include "shell/windows/kivo_notification.h"

#include "core/utils/timers.h"
#include "engine/motion/tweens.h"

namespace KivoCore {
using namespace engine;
namespace {

const ComponentType<KivoNotification> kType;

constexpr float kScaleSeconds = 0.5f;
constexpr float kShownSeconds = 3;

}  // namespace

void KivoNotification::Describe(Fields& fields) {
  fields.Add("window", window);
  fields.Add("massage", massage);
  fields.Operation("CloseWindow", this, &KivoNotification::CloseWindow);
}

void KivoNotification::Show(const std::string& text) {
  // Switching off first makes OnEnable run even for a toast that is showing, which restarts both
  // the pop and the timer.
  Object().Deactivate();
  Object().Activate();
  massage->text = text;
}

void KivoNotification::OnEnable() {
  Tweens::Stop(*window);
  window->SetScale(0);
  Tweens::ScaleTo(*window, startScale, {.seconds = kScaleSeconds, .ease = Ease::EaseOutBack});
  _autoCloseRoutine = Utils::SetTimer(*this, kShownSeconds, [this] { CloseWindow(); });
}

void KivoNotification::CloseWindow() {
  // Closing by hand must end the timer, or it would close the window a second time.
  _autoCloseRoutine.Stop();
  Start(ShrinkAway());
}

Routine KivoNotification::ShrinkAway() {
  Tweens::ScaleTo(*window, Vec2(0), {.seconds = kScaleSeconds, .ease = Ease::EaseInBack});
  co_await Until([this] { return Tweens::On(*window).empty(); });
  Object().Deactivate();
}

}  // namespace KivoCore
