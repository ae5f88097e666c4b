#pragma once

#include "device/dialog.h"
#include "engine/scene/component.h"

namespace KivoCore {

/// Has the device ask whether to quit. Its texts are fetched once, at its first frame.
class AndroidDialog : public engine::Component {
 public:
  void ShowDialog() const;

 private:
  void OnFirstFrame() override;

  device::Dialog _dialog;
};

}  // namespace KivoCore
