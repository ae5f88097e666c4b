/*
 * Springs a creative's window in and out and connects its two buttons. Closing by the button
 * reports to analytics and then takes the same path as any other close: the flag is set, the body
 * shrinks, and `CloseWindowEnd` runs when the tween is done.
 */
#include "marketing/views/creative_window.h"

#include "engine/motion/tweens.h"

namespace KivoCore::Creative {
using namespace engine;
namespace {
constexpr float kSmallScale = 0.5f, kInSeconds = 0.1f, kOutSeconds = 0.2f;
}

void CreativeWindow::Describe(Fields& fields) {
  Window::Describe(fields);
  fields.Add("_window", _window);
  fields.Operation("OnCTAButtonClick", this, &CreativeWindow::OnCTAButtonClick);
  fields.Operation("OnCloseButtonClick", this, &CreativeWindow::OnCloseButtonClick);
}

void CreativeWindow::TweenIn() {
  if (_isClosing) return;  // It would end the tween that destroys the window.
  // Starts from half the present scale, so a body at 0.8 grows from 0.4 back to 0.8.
  Tweens::ScaleFrom(*_window, Vec2(_window->Scale().x * kSmallScale),
                    {.seconds = kInSeconds, .ease = Ease::EaseOutBack});
}

void CreativeWindow::OnCloseButtonClick() {
  _creativeModel->SendAnalyticsEventIfNeeded(CreativeEventType::PopupCloseClick);
  CloseWindow();
}

void CreativeWindow::CloseWindow() {
  // A second call does nothing; it would otherwise halve a scale that is already shrinking and
  // start the ending anew.
  if (std::exchange(_isClosing, true)) return;
  Window::CloseWindow();
  const auto end = [this] { CloseWindowEnd(); };
  Tweens::ScaleTo(*_window, Vec2(_window->Scale().x * kSmallScale),
                  {.seconds = kOutSeconds, .ease = Ease::EaseInBack, .on_complete = end});
}

}  // namespace KivoCore::Creative
