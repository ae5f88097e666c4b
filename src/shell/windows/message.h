/*
 * Declares a window whose button goes through the virtual CloseWindow, so a subclass that changes
 * how it closes changes the button as well.
 */
#pragma once

#include "engine/ui/text/text.h"
#include "shell/windows/window.h"

namespace KivoCore {

/// A title, a text and one button.
class Message : public Window {
 public:
  void Describe(engine::Fields& fields) override;

  void SetMessage(const std::string& newTitle, const std::string& newText,
                  const std::string& newButtonText);
  void GotIt() { CloseWindow(); }
  void CloseWindow() override;

 private:
  engine::Ref<engine::Text> title, text, buttonText;
};

}  // namespace KivoCore
