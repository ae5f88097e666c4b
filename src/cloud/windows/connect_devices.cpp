/*
 * Leads a parent through the steps of connecting a device. `_currentMode` is the step shown: the
 * OK button acts on it, and `MoveOn` changes it together with the dots and the visible panel. The
 * form steps send their request through the base class, and a success comes back through `OnDone`.
 * The video is prepared from the start but plays only on the `PostSignUp` step.
 */
#include "cloud/windows/connect_devices.h"

#include "cloud/account/user.h"
#include "cloud/parents/for_parents_manager.h"
#include "core/utils/system_log.h"
#include "device/device.h"
#include "engine/scene/scenes.h"
#include "shell/sound/sound_manager.h"

namespace KivoCore {
using namespace engine;
using KivoCloud::User;
namespace {

const ComponentType<ConnectDevices> kType;

/// A user who is signed in skips the form.
constexpr int kStepsWithForm = 3, kStepsWithoutForm = 2;

}  // namespace

void ConnectDevices::Describe(Fields& fields) {
  Window::Describe(fields);
  fields.Add("_start", _start);
  fields.Add("_signUp", _signUp);
  fields.Add("_signIn", _signIn);
  fields.Add("_postSignUp", _postSignUp);
  fields.Add("_otherDeviceInstructions", _otherDeviceInstructions);
  fields.Add("_signUpEmailInputField", _signUpEmailInputField);
  fields.Add("_signUpPasswordInputField", _signUpPasswordInputField);
  fields.Add("_signInEmailInputField", _signInEmailInputField);
  fields.Add("_signInPasswordInputField", _signInPasswordInputField);
  fields.Add("_window", _window);
  fields.Add("_videoImage", _videoImage);
  fields.Add("_activeDotSprite", _activeDotSprite);
  fields.Add("_inactiveDotSprite", _inactiveDotSprite);
  fields.Add("_dots", _dots);
  fields.Add("_currentMode", _currentMode);
  fields.Operation("OnClickOkButton", this, &ConnectDevices::OnClickOkButton);
  fields.Operation("OpenPrivacyPolicy", this, &ConnectDevices::OpenPrivacyPolicy);
  fields.Operation("OpenTermsOfUse", this, &ConnectDevices::OpenTermsOfUse);
  fields.Operation("ForgotPassword", this, &ConnectDevices::ForgotPassword);
}

void ConnectDevices::OnCreate() {
  FitToScreen(*_window);
  _videoPlayer = Object().Get<VideoPlayer>();
  // Subscribed before `Prepare`, so that the signal cannot be missed however soon it comes.
  _videoPlayer->on_prepared.Subscribe(*this, &ConnectDevices::PlayVideoIfDue);
  _videoPlayer->Prepare();
  SyncStepToView();

  // A signed user goes from `Start` straight to `PostSignUp`, which makes two dots. Any other user
  // passes `SignUp` in between, which makes three. Surplus dots are hidden.
  const int steps = User::IsSignedUser() ? kStepsWithoutForm : kStepsWithForm;
  for (int i = 0; i < std::ssize(_dots); ++i) _dots[i]->Object().Activate(i < steps);
  SyncDotsAppearance();
}

void ConnectDevices::OnClickOkButton() {
  SoundManager::instance->Play("Library_ButtonClick");
  switch (_currentMode) {
    case Mode::Start:
      return LeaveStart();
    case Mode::SignUp:
      return SubmitSignUp(*_signUpEmailInputField, *_signUpPasswordInputField);
    case Mode::SignIn:
      return SubmitSignIn(*_signInEmailInputField, *_signInPasswordInputField);
    case Mode::PostSignUp:
      return CloseWindow();
    case Mode::OtherDeviceInstructions:
      return MoveOn(Mode::SignIn);
  }
  // Every mode returns above, so this is reached only when `_currentMode` holds a value outside
  // the enum.
  Utils::SystemLogError(fmt::format("No case found for step[{}]", EnumName(_currentMode)));
}

// Replaces the base class's plain closing. A sign-up goes on to the last step, while a sign-in
// leaves nothing more to do.
void ConnectDevices::OnDone() {
  _currentMode == Mode::SignUp ? MoveOn(Mode::PostSignUp) : CloseWindow();
}

void ConnectDevices::OpenPrivacyPolicy() {
  device::Current().apps->OpenUrl(Cloud().Settings().privacyPolicyUrl);
}

void ConnectDevices::ForgotPassword() {
  CloseWindow();
  // The qualified name is needed, because inside this class `ForgotPassword` means the method.
  KivoCore::ForgotPassword::Show("");
}

void ConnectDevices::LeaveStart() {
  if (User::IsSignedUser()) return MoveOn(Mode::PostSignUp);
  // Only a user without an account gets this far. The gate is skipped when it is switched off for
  // this window, or inside the parents area, which lies behind it already.
  if (!ShouldShowParentalGateIfUserNotSigned ||
      Scenes::Active().Name() == ForParents::ForParentsManager::kScene) {
    return MoveOn(Mode::SignUp);
  }
  // The window may be closed while the gate is open. The reference is therefore checked before the
  // step changes.
  WindowManager::instance->OpenPerentalControlWithAction([self = Ref(*this)] {
    if (self) self->MoveOn(Mode::SignUp);
  });
}

void ConnectDevices::MoveOn(Mode next) {
  _currentMode = next;
  IncrementActiveDot();
  SyncStepToView();
}

void ConnectDevices::IncrementActiveDot() {
  // Counts the moves, not the modes: `PostSignUp` is dot 1 for a signed user and dot 2 after the
  // form. An index past the last dot would leave all of them inactive.
  ++_currentActiveDotIndex;
  SyncDotsAppearance();
}

void ConnectDevices::SyncStepToView() {
  _start->Activate(_currentMode == Mode::Start);
  _signUp->Activate(_currentMode == Mode::SignUp);
  _signIn->Activate(_currentMode == Mode::SignIn);
  _postSignUp->Activate(_currentMode == Mode::PostSignUp);
  _otherDeviceInstructions->Activate(_currentMode == Mode::OtherDeviceInstructions);
  PlayVideoIfDue();
}

void ConnectDevices::SyncDotsAppearance() {
  for (int i = 0; i < std::ssize(_dots); ++i) {
    _dots[i]->sprite = i == _currentActiveDotIndex ? _activeDotSprite : _inactiveDotSprite;
  }
}

// Called both when the video is ready and when the step changes, so whichever comes last starts
// it. If the parent arrives before the video is prepared, the first call returns and the
// `on_prepared` call plays it.
void ConnectDevices::PlayVideoIfDue() {
  if (_currentMode != Mode::PostSignUp || !_videoPlayer->Prepared()) return;
  _videoImage->texture = _videoPlayer->Picture();
  _videoPlayer->Play();
}

}  // namespace KivoCore
