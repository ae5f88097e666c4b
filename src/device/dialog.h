#pragma once

#include <functional>
#include <string>

namespace device {

/// A question of the system's own, over everything that the game draws. The back key or a tap
/// outside closes it without an answer. Its texts are drawn from left to right as they are given.
struct Dialog {
  std::string title;
  std::string message;
  std::string yes_text;
  std::string no_text;
  /// Either may be empty.
  std::function<void()> on_yes;
  std::function<void()> on_no;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  /// Does nothing while one is open.
  virtual void Show(Dialog dialog) = 0;
  /// Meanwhile the game does not see the back key.
  virtual bool IsOpen() const = 0;
};

}  // namespace device
