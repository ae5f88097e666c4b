#pragma once

#include <vector>

#include "cloud/windows/account_windows.h"
#include "engine/media/video_player.h"
#include "engine/ui/image.h"

namespace KivoCore {

/// The wizard that gets a parent an account, and shows how to sign in on another device.
class ConnectDevices : public CredentialsWindow {
 public:
  enum class Mode { Start, SignUp, SignIn, PostSignUp, OtherDeviceInstructions };

  void Describe(engine::Fields& fields) override;

  void OnClickOkButton();
  void OpenPrivacyPolicy();
  void OpenTermsOfUse() { WindowManager::instance->OpenWindow("TermsOfUse"); }
  void ForgotPassword();
  void IncrementActiveDot();

  /// The parents area never asks: it lies behind the gate itself.
  bool ShouldShowParentalGateIfUserNotSigned = true;

 private:
  void OnCreate() override;
  void OnDone() override;

  void LeaveStart();
  void MoveOn(Mode next);
  void SyncStepToView();
  void SyncDotsAppearance();
  void PlayVideoIfDue();

  engine::Ref<engine::SceneObject> _start, _signUp, _signIn, _postSignUp, _otherDeviceInstructions;
  engine::Ref<engine::InputField> _signUpEmailInputField, _signUpPasswordInputField;
  engine::Ref<engine::InputField> _signInEmailInputField, _signInPasswordInputField;
  engine::Ref<engine::SceneObject> _window;
  engine::Ref<engine::RawImage> _videoImage;
  engine::Sprite _activeDotSprite, _inactiveDotSprite;
  std::vector<engine::Ref<engine::Image>> _dots;

  Mode _currentMode = Mode::Start;
  int _currentActiveDotIndex = 0;
  engine::Ref<engine::VideoPlayer> _videoPlayer;
};

}  // namespace KivoCore
