/*
 * Fills a window with the caller's texts and runs both steps of closing in one call.
 */
#include "shell/windows/message.h"

namespace KivoCore {
using namespace engine;
namespace {
const ComponentType<Message> kType;
}

void Message::Describe(Fields& fields) {
  Window::Describe(fields);
  fields.Add("title", title);
  fields.Add("text", text);
  fields.Add("buttonText", buttonText);
  fields.Operation("GotIt", this, &Message::GotIt);
}

void Message::SetMessage(const std::string& newTitle, const std::string& newText,
                         const std::string& newButtonText) {
  title->text = newTitle;
  text->text = newText;
  buttonText->text = newButtonText;
}

void Message::CloseWindow() {
  Window::CloseWindow();
  // The final step follows as soon as the base class returns, so nothing here waits between the
  // two.
  CloseWindowEnd();
}

}  // namespace KivoCore
