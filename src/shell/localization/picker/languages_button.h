#pragma once

#include "engine/ui/image.h"
#include "shell/buttons/button_base.h"

namespace KivoCore {

/// Shows the current country's flag, and opens the language picker.
class LanguagesButton : public ButtonBase {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("flag", flag); }

 private:
  void OnFirstFrame() override;
  void OnClick() override;

  engine::Ref<engine::Image> flag;
};

}  // namespace KivoCore
