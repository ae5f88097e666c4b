/*
 * Holds the account windows: signing in, signing up, asking for a password link and asking for the
 * device management mail. A tap goes through `WhenCloudIsFree`, then one request is sent with a
 * callback from `BlockUntilReply`. That callback passes the reply to the window's static `Judge`,
 * whose `Outcome` decides whether the window is done and which text is shown. The `Judge`
 * functions touch no window, so they still work when it has been closed before the reply comes.
 */
#include "cloud/windows/account_windows.h"

#include "cloud/account/user.h"
#include "core/utils/system_log.h"

namespace KivoCore {
using namespace engine;
using namespace KivoCloud;
namespace {

using enum UserErrorType;

const ComponentType<SignIn> kSignIn;
const ComponentType<SignUp> kSignUp;
const ComponentType<ForgotPassword> kForgotPassword;
const ComponentType<ManageDevices> kManageDevices;

}  // namespace

void CredentialsWindow::SubmitSignIn(const InputField& email, const InputField& password) {
  // `BlockUntilReply` is evaluated as an argument, so the click blocker is up before `Login`
  // starts. It sits inside the action, so an action that is not run puts up no blocker.
  WhenCloudIsFree([&] { Cloud().Login(email.Value(), password.Value(), BlockUntilReply(Judge)); });
}

void CredentialsWindow::SubmitSignUp(const InputField& email, const InputField& password) {
  WhenCloudIsFree(
      [&] { Cloud().SignupLink(email.Value(), password.Value(), BlockUntilReply(Judge)); });
}

// With a refusal `done` stays false: the window remains open with its inputs, and the user can
// correct them and try again.
CloudWindow::Outcome CredentialsWindow::Judge(const UserResponse& reply) {
  if (reply.IsResultOk()) return {.done = true};
  switch (reply.userErrorType) {
    case InvalidEmail:
      return {.error = "Invalid Email"};
    case InvalidPassword:
      return {.error = "Invalid Password"};
    case InvalidEmailOrPassword:
      return {.error = "Invalid Email Or Password"};
    case EmailAlreadyExists:
      return {.error = "Email Already Exists"};
    case PasswordTooShort:
      // The number comes from the constant that `User` holds, so the text follows when the minimum
      // changes.
      return {.error = fmt::format("Password is too short (Minimum length required:{})",
                                   User::MINIMUM_PASSWORD_LENGTH)};
    default:
      return {.error = kUnknownError};
  }
}

void SignIn::Describe(Fields& fields) {
  Window::Describe(fields);
  fields.Add("emailInputField", emailInputField);
  fields.Add("passwordInputField", passwordInputField);
  fields.Operation("OnTapSignIn", this, &SignIn::OnTapSignIn);
  fields.Operation("OnForgotPasswordClick", this, &SignIn::OnForgotPasswordClick);
}

// Takes the address typed so far along to the next window, so that it need not be typed twice.
void SignIn::OnForgotPasswordClick() {
  WhenCloudIsFree([this] {
    CloseWindow();
    ForgotPassword::Show(emailInputField->Value());
  });
}

void SignUp::Describe(Fields& fields) {
  Window::Describe(fields);
  fields.Add("_emailInputField", _emailInputField);
  fields.Add("_passwordInputField", _passwordInputField);
  fields.Add("_window", _window);
  fields.Operation("OnTapSignUp", this, &SignUp::OnTapSignUp);
  fields.Operation("PrivacyPolicy", this, &SignUp::PrivacyPolicy);
  fields.Operation("TermsOfUse", this, &SignUp::TermsOfUse);
}

void ForgotPassword::Show(const std::string& email) {
  // The window is opened by name, so its type is known only at run time. The cast gives an empty
  // reference for another type, and the address is then not filled in.
  if (const auto window =
          WindowManager::instance->OpenWindow("ForgotPassword").As<ForgotPassword>()) {
    window->emailInputField->SetValue(email);
  } else {
    Utils::SystemLogError("window is not ForgotPassword!");
  }
}

void ForgotPassword::Describe(Fields& fields) {
  Window::Describe(fields);
  fields.Add("emailInputField", emailInputField);
  fields.Operation("OnTapEmailMe", this, &ForgotPassword::OnTapEmailMe);
}

void ForgotPassword::OnTapEmailMe() {
  WhenCloudIsFree(
      [this] { Cloud().SendResetPasswordLink(emailInputField->Value(), BlockUntilReply(Judge)); });
}

CloudWindow::Outcome ForgotPassword::Judge(const UserResponse& reply) {
  // A refusal reads like a success, so that nobody learns which addresses have an account.
  if (reply.IsAnswered()) {
    return {.done = true, .success = "Please check your Email for instructions"};
  }
  // Reached only without an answer from the server. The error type counts only if the client
  // refused by itself; a lost transfer becomes `Unknown` and ends in the default text. A local
  // `InvalidEmail` is named, since it tells something about the typed text and nothing about
  // accounts.
  switch (reply.isLocalResponse ? reply.userErrorType : Unknown) {
    case InvalidEmail:
      return {.error = "Invalid Email"};
    case AlreadySignedUp:
    case DeviceNotRegistered:
    case UserNotFound:
      return {.error = "Unknown Error. Please try to restart the game"};
    default:
      return {.error = kUnknownError};
  }
}

void ManageDevices::Describe(Fields& fields) {
  Window::Describe(fields);
  fields.Operation("OnSendButtonClick", this, &ManageDevices::OnSendButtonClick);
  fields.Operation("OnCloseButtonClick", this, &ManageDevices::OnCloseButtonClick);
}

void ManageDevices::OnSendButtonClick() {
  WhenCloudIsFree([this] { Cloud().SendManageDevicesEmail(BlockUntilReply(Judge)); });
}

// Every outcome here is done, so the window closes after a failure too. There is no input to
// correct, unlike in the credentials windows.
CloudWindow::Outcome ManageDevices::Judge(const Response& reply) {
  if (reply.IsResultOk()) return {.done = true, .success = "Instructions have been sent!"};
  // The server's error text is compared exactly. A lost answer does not carry it either, and so
  // gets the general message.
  if (reply.error != "TOO_MANY_FREQUENT_UPDATES") {
    return {.done = true, .error = "Unknown error. Please contact support."};
  }
  return {.done = true,
          .error =
              "It looks like you already used the manage devices method recently. If you can't "
              "find the instructions in your inbox, try searching through all of your mailboxes, "
              "or contact support if necessary."};
}

}  // namespace KivoCore
