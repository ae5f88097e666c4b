/*
 * Asks for a year of birth digit by digit and answers through one of two callbacks. Init stores
 * them, restores the window and shows it; each tap fills the next digit, and the last one starts
 * the check. A fitting year shrinks the window and then calls back, while any other clears the
 * digits and shakes the window for another try. Closing by hand gives the wrong answer's callback.
 * Taps are ignored while the window shrinks.
 */
#include "shell/windows/parental_gate_date.h"

#include <ctime>

#include "core/settings/settings_manager.h"
#include "core/utils/loading.h"
#include "core/utils/screen_shape.h"
#include "engine/base/clock.h"
#include "engine/motion/tweens.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/window_manager.h"

namespace KivoCore {
using namespace engine;
namespace {

const ComponentType<ParentalGateDate> kType;

constexpr float kPortraitTabletScale = 0.75f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeDegrees = -10;
constexpr Vec2 kShakeUnits{50, 0};

int LocalYear() {
  const auto now = static_cast<std::time_t>(Clock::UnixTime());
  std::tm date{};
  localtime_r(&now, &date);
  // tm_year counts from 1900, so 125 stands for 2025.
  return date.tm_year + 1900;
}

void PlayClick() { SoundManager::instance->Play(SoundManager::kButtonClick); }

}  // namespace

void ParentalGateDate::Describe(Fields& fields) {
  fields.Add("_window", _window);
  fields.Add("_dateDigitsTexts", _dateDigitsTexts);
  fields.Operation("OnTapNumber", this, &ParentalGateDate::OnTapNumber);
  fields.Operation("OnTapUndo", this, &ParentalGateDate::OnTapUndo);
  fields.Operation("OnTapClose", this, &ParentalGateDate::OnTapClose);
}

void ParentalGateDate::OnCreate() {
  // Fitted before the scale is stored, so that Settle returns to the tablet's size and not to the
  // full one.
  FitToScreen();
  _startScale = _window->Scale();
  _startOffset = _window->Offset();
}

void ParentalGateDate::FitToScreen() {
  if (Utils::GetScreenType() == ScreenType::PortraitTablet) _window->SetScale(kPortraitTabletScale);
}

void ParentalGateDate::Init(Action onRightAnswer, Action onWrongAnswer) {
  _onRightAnswer = std::move(onRightAnswer);
  _onWrongAnswer = std::move(onWrongAnswer);
  _isClosing = false;
  Settle();  // A closing that went on would answer the new question with the old year.
  ResetDate();
  Object().Activate();
}

void ParentalGateDate::Settle() {
  Tweens::Stop(*_window);
  _window->SetScale(_startScale);
  _window->SetOffset(_startOffset);
  _window->SetAngle(0);
}

void ParentalGateDate::ResetDate() {
  for (const Ref<Text>& digit : _dateDigitsTexts) digit->text.clear();
  _currentdigit = 0;
}

void ParentalGateDate::OnTapNumber(int number) {
  if (_isClosing) return;
  PlayClick();
  _dateDigitsTexts.at(_currentdigit++)->text = std::to_string(number);
  // The index has moved on already: after the fourth of four digits it is 4, the size, and the
  // year is checked.
  if (_currentdigit == _dateDigitsTexts.size()) IsRightYear() ? Accept() : Refuse();
}

void ParentalGateDate::OnTapUndo() {
  if (_isClosing) return;
  PlayClick();
  if (_currentdigit > 0) _dateDigitsTexts[--_currentdigit]->text.clear();
}

void ParentalGateDate::OnTapClose() {
  if (_isClosing) return;
  PlayClick();
  ShrinkAway([this] {
    // Hidden before the answer is given, so a callback that calls Init leaves the gate showing.
    Object().Deactivate();
    if (const Action answer = std::exchange(_onWrongAnswer, {})) answer();
  });
}

bool ParentalGateDate::IsRightYear() const {
  std::string year;
  for (const Ref<Text>& digit : _dateDigitsTexts) year += digit->text;
  // A year that cannot be parsed counts as 0, which makes an age of some two thousand years.
  const int age = LocalYear() - Utils::ParseNumber<int>(year).value_or(0);
  const GameExtraSettings& settings = SettingsManager::instance->ExtraSettings();
  // Both limits are exclusive: with 18 and 100, ages from 19 to 99 pass. Only years are compared,
  // so the age is the one reached by the end of this year.
  return settings.gateYoungestAge < age && age < settings.gateOldestAge;
}

void ParentalGateDate::Accept() {
  ShrinkAway([this] {
    if (const Action answer = std::exchange(_onRightAnswer, {})) Guarded(*this, answer);
    // Init sets the flag back to false, so finding it still set means that no new question was
    // opened.
    if (_isClosing) Object().Deactivate();  // unless the callback has asked again
  });
}

void ParentalGateDate::Refuse() {
  WindowManager::instance->PlayHideSound();
  ResetDate();
  // Ends a shake that is still running and undoes its tilt and shift, so the next one starts from
  // the resting place.
  Settle();
  Tweens::PunchRotation(*_window, kShakeDegrees, {.seconds = kShakeSeconds});
  Tweens::PunchPosition(*_window, kShakeUnits, {.seconds = kShakeSeconds});
}

void ParentalGateDate::ShrinkAway(Action then) {
  // Set before the tween starts, so no tap can change the digits while it runs; Init clears it.
  _isClosing = true;
  Tweens::ScaleTo(
      *_window, Vec2(0),
      {.seconds = kCloseSeconds, .ease = Ease::EaseInBack, .on_complete = std::move(then)});
}

}  // namespace KivoCore
