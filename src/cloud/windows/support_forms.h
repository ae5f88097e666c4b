#pragma once

#include <initializer_list>

#include "cloud/windows/cloud_window.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/input_field.h"

namespace KivoCore {

/// A message from a parent to the maker. After a failure the window stays, with its texts.
class SupportForm : public CloudWindow {
 public:
  void Describe(engine::Fields& fields) override;
  void OnSubmitButtonClick();

 protected:
  struct Check {
    bool failed;
    const char* complaint;
  };
  /// Shows the first failed check's complaint. True when there is none.
  static bool Passes(std::initializer_list<Check> checks);
  Check NameCheck() const;
  Check MessageCheck(const char* complaint) const;
  static Outcome Sent(const KivoCloud::Response& reply, const char* thanks);

  void OnCreate() override { FitToScreen(*_window); }
  virtual void Send() = 0;

  engine::Ref<engine::InputField> _nameInputField, _emailInputField, _messageInputField;

 private:
  engine::Ref<engine::SceneObject> _window;
};

/// The address may be left out.
class Feedback : public SupportForm {
 private:
  void Send() override;
};

class ContactUs : public SupportForm {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTopicDropdownValueChange(int index);
  void Send() override;

  engine::Ref<engine::DropDown> _topicDropdown;
  bool _didUserChooseTopic = false;
  engine::Color _originalTopicDropdownTextColor;
};

}  // namespace KivoCore
