#pragma once

#include "device/dialog.h"

namespace device {

/// Draws the dialog in the game's window, from the template "Device/Dialog".
class LinuxDialogs : public Dialogs {
 public:
  void Show(Dialog dialog) override;
  bool IsOpen() const override;
};

}  // namespace device
