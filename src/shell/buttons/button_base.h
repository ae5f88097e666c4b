#pragma once

#include "engine/ui/selectable.h"

namespace KivoCore {

/// Hears the `Button` on its own object.
class ButtonBase : public engine::Component {
 protected:
  /// An override calls this first.
  void OnCreate() override {
    Object().Get<engine::Button>()->onClick.Subscribe(*this, [this] { OnClick(); });
  }
  virtual void OnClick() = 0;
};

}  // namespace KivoCore
