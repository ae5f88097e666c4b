#pragma once

#include "cloud/windows/cloud_window.h"
#include "engine/ui/input_field.h"

namespace KivoCore {

/// A window with a form of address and password. It is done when the server accepts them.
class CredentialsWindow : public CloudWindow {
 protected:
  // The inputs are read once the gate lets the request through.
  void SubmitSignIn(const engine::InputField& email, const engine::InputField& password);
  void SubmitSignUp(const engine::InputField& email, const engine::InputField& password);

 private:
  static Outcome Judge(const KivoCloud::UserResponse& reply);
};

class SignIn : public CredentialsWindow {
 public:
  void Describe(engine::Fields& fields) override;

  void OnTapSignIn() { SubmitSignIn(*emailInputField, *passwordInputField); }
  void OnForgotPasswordClick();

 private:
  engine::Ref<engine::InputField> emailInputField, passwordInputField;
};

/// Gives the device's anonymous account an address and a password.
class SignUp : public CredentialsWindow {
 public:
  void Describe(engine::Fields& fields) override;

  void OnTapSignUp() { SubmitSignUp(*_emailInputField, *_passwordInputField); }
  void PrivacyPolicy() { WindowManager::instance->OpenWindow("PrivacyPolicy"); }
  void TermsOfUse() { WindowManager::instance->OpenWindow("TermsOfUse"); }

 private:
  void OnCreate() override { FitToScreen(*_window); }

  engine::Ref<engine::InputField> _emailInputField, _passwordInputField;
  engine::Ref<engine::SceneObject> _window;
};

class ForgotPassword : public CloudWindow {
 public:
  /// Opens the window with the address filled in.
  static void Show(const std::string& email);

  void Describe(engine::Fields& fields) override;
  void OnTapEmailMe();

 private:
  static Outcome Judge(const KivoCloud::UserResponse& reply);

  engine::Ref<engine::InputField> emailInputField;
};

class ManageDevices : public CloudWindow {
 public:
  void Describe(engine::Fields& fields) override;

  void OnSendButtonClick();
  void OnCloseButtonClick() { CloseWindow(); }

 private:
  static Outcome Judge(const KivoCloud::Response& reply);
};

}  // namespace KivoCore
