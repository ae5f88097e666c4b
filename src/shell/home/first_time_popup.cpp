/*
 * Opens a popup that plays one video and then closes. `OnCreate` hides the picture and the frame
 * and mutes the game, and `OnDestroy` unmutes it. In between, `PlayThrough` prepares the player
 * and waits, while `ShowVideo`, called once the player is prepared, fits the window and starts
 * playback, which ends that wait.
 */
#include "shell/home/first_time_popup.h"

#include "core/lifecycle/app_lifecycle_listener.h"
#include "core/utils/system_log.h"
#include "engine/base/clock.h"
#include "shell/sound/background_music.h"
#include "shell/windows/window_manager.h"

namespace KivoCore {
using namespace engine;
namespace {

const ComponentType<FirstTimePopup> kType;

constexpr double kPrepareSeconds = 5;
constexpr float kLingerSeconds = 2;
constexpr float kPhoneScale = 0.9f;

}  // namespace

void FirstTimePopup::Create() {
  const std::string variant = Utils::IsPortrait() ? "Portrait" : "Landscape";
  WindowManager::instance->OpenWindowFromPath("KivoCore/FirstTimePopup/FirstTimePopup_" + variant);
}

void FirstTimePopup::Describe(Fields& fields) {
  Window::Describe(fields);
  fields.Add("_videoPlayer", _videoPlayer);
  fields.Add("_videoImage", _videoImage);
  fields.Add("_window", _window);
  fields.Add("_frame", _frame);
}

void FirstTimePopup::OnCreate() {
  _videoImage->SetEnabled(false);
  _frame->SetEnabled(false);
  _screenType = Utils::GetScreenType();
  Utils::SetGameSoundMute(true);
}

Routine FirstTimePopup::PlayThrough() {
  // Subscribed before `Prepare`, so that the event can't come too early to be heard.
  _videoPlayer->on_prepared.Subscribe(*this, &FirstTimePopup::ShowVideo);
  _videoPlayer->Prepare();
  const double deadline = Clock::Time() + kPrepareSeconds;
  // The deadline keeps a video that never starts from leaving the popup open and the game mute.
  co_await Until([this, deadline] { return _videoPlayer->Playing() || Clock::Time() > deadline; });
  if (_videoPlayer->Playing()) {
    // A video of 10 seconds keeps the popup for 12.
    co_await Seconds(static_cast<float>(_videoPlayer->Length()) + kLingerSeconds);
  } else {
    Utils::SystemLogError("safeTimer > 5");
  }
  CloseWindow();
}

void FirstTimePopup::ShowVideo() {
  using enum ScreenType;
  // Relies on the order of `ScreenType`: the landscape shapes must come no later than `VeryWide`.
  const bool landscape = _screenType <= VeryWide;
  const bool phone = _screenType != LandscapeTablet && _screenType != PortraitTablet;
  const Vec2 fit = Object().Extent() / _videoImage->Object().Extent();
  // Fits the height in landscape and the width in portrait. A phone 900 high with a picture 1000
  // high gets 0.9 * 0.9 = 0.81.
  _window->SetScale((landscape ? fit.y : fit.x) * (phone ? kPhoneScale : 1));
  _frame->SetEnabled(phone);
  _videoImage->SetEnabled(true);
  _videoImage->texture = _videoPlayer->Picture();
  _videoPlayer->Play();
}

void FirstTimePopup::CloseWindow() {
  Window::CloseWindow();
  CloseWindowEnd();
}

void FirstTimePopup::OnDestroy() {
  Window::OnDestroy();
  if (!AppLifecycleListener::IsApplicationQuitting()) Utils::SetGameSoundMute(false);
}

}  // namespace KivoCore
