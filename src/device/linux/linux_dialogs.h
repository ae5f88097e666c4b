#pragma once

#include "device/dialog.h"
#include "engine/scene/scene_object.h"

namespace device {

/// Draws the dialog in the game's window, from the template "Device/Dialog".
class LinuxDialogs : public Dialogs {
 public:
  void Show(Dialog dialog) override;
  bool IsOpen() const override { return bool(_open); }

 private:
  engine::Ref<engine::SceneObject> _open;
};

}  // namespace device
