/*
 * Sends a parent's message as feedback or as a support request. The submit button goes through the
 * cloud gate to the subclass's `Send`, which checks the inputs, then blocks clicks and sends.
 * `Sent` turns the reply into thanks and a closed window, or into an error with the form left
 * open. `ContactUs` adds a topic list, whose caption serves as a grey prompt until a topic is
 * chosen.
 */
#include "cloud/windows/support_forms.h"

#include <algorithm>

#include "cloud/account/user.h"
#include "core/utils/loading.h"
#include "shell/localization/localized_text.h"

namespace KivoCore {
using namespace engine;
using KivoCloud::Response;
namespace {

const ComponentType<Feedback> kFeedback;
const ComponentType<ContactUs> kContactUs;

constexpr Color kPromptGrey{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 128 / 255.0f};

/// A topic's English text, which the server gets, is also the key of its sentence.
void ShowTopic(Text& label, const std::string& topic) {
  // The label's object must also carry a `LocalizedText`, through which the text is changed.
  label.Object().Get<LocalizedText>()->ChangeText(
      LocalizationManager::instance->GetLocalizedSentence(topic));
}

}  // namespace

void SupportForm::Describe(Fields& fields) {
  Window::Describe(fields);
  fields.Add("_nameInputField", _nameInputField);
  fields.Add("_emailInputField", _emailInputField);
  fields.Add("_messageInputField", _messageInputField);
  fields.Add("_window", _window);
  fields.Operation("OnSubmitButtonClick", this, &SupportForm::OnSubmitButtonClick);
}

void SupportForm::OnSubmitButtonClick() {
  WhenCloudIsFree([this] { Send(); });
}

bool SupportForm::Passes(std::initializer_list<Check> checks) {
  // The list is searched in order and only the first failure is reported, so the order in `Send`
  // decides which complaint comes first.
  const auto* failed = std::ranges::find_if(checks, &Check::failed);
  if (failed == checks.end()) return true;
  WindowManager::instance->ShowErrorMessage(failed->complaint);
  return false;
}

SupportForm::Check SupportForm::NameCheck() const {
  // Trimmed, so that a name of blanks counts as empty. `Send` still passes on the text as typed.
  return {Utils::Trimmed(_nameInputField->Value()).empty(), "Please enter your name."};
}

SupportForm::Check SupportForm::MessageCheck(const char* complaint) const {
  return {Utils::Trimmed(_messageInputField->Value()).empty(), complaint};
}

CloudWindow::Outcome SupportForm::Sent(const Response& reply, const char* thanks) {
  if (!reply.IsResultOk()) return {.error = kUnknownError};
  return {.done = true, .success = thanks};
}

void Feedback::Send() {
  if (!Passes({
          MessageCheck("But how can we improve from an empty feedback?\n\n(Your message is empty)"),
          NameCheck(),
      })) {
    return;
  }
  // The `+` turns the lambda into a plain function pointer. `BlockUntilReply` needs one to deduce
  // the reply's type.
  const auto judge = +[](const Response& reply) { return Sent(reply, "Feedback sent!"); };
  Cloud().SendFeedbackEmail(_nameInputField->Value(), _emailInputField->Value(),
                            _messageInputField->Value(), BlockUntilReply(judge));
}

void ContactUs::Describe(Fields& fields) {
  SupportForm::Describe(fields);
  fields.Add("_topicDropdown", _topicDropdown);
}

void ContactUs::OnCreate() {
  SupportForm::OnCreate();
  // Options are drawn through `ShowTopic`, so the list shows translated sentences while `options`
  // keeps the English keys.
  _topicDropdown->show_option = ShowTopic;
  _topicDropdown->onValueChanged.Subscribe(*this, &ContactUs::OnTopicDropdownValueChange);
}

void ContactUs::OnFirstFrame() {
  Text& caption = *_topicDropdown->caption;
  ShowTopic(caption, "SELECT TOPIC");
  // Stores the laid-out colour and sets the prompt's grey in one step.
  // `OnTopicDropdownValueChange` puts the stored colour back.
  _originalTopicDropdownTextColor = std::exchange(caption.color, kPromptGrey);
}

void ContactUs::OnTopicDropdownValueChange(int /*index*/) {
  // The exchange returns the old flag: false on the first change, which restores the colour, and
  // true on later ones, which have nothing left to do.
  if (std::exchange(_didUserChooseTopic, true)) return;
  _topicDropdown->caption->color = _originalTopicDropdownTextColor;
}

void ContactUs::Send() {
  const std::string& email = _emailInputField->Value();
  const int topic = _topicDropdown->Value();
  if (!Passes({
          MessageCheck("We can't solve a problem we don't know about.\n(Your message is empty)"),
          {!KivoCloud::User::IsValidEmail(email), "Please enter a valid email address."},
          NameCheck(),
          {topic < 0, "Please choose a topic."},
      })) {
    return;
  }
  const auto judge = +[](const Response& reply) {
    return Sent(reply, "We've received your message and we'll get back to you shortly.");
  };
  Cloud().SendContactUsEmail(_nameInputField->Value(), email, _topicDropdown->options.at(topic),
                             _messageInputField->Value(), BlockUntilReply(judge));
}

}  // namespace KivoCore
