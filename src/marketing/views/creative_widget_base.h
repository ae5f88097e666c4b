#pragma once

#include "marketing/views/creative_view.h"
#include "shell/buttons/button_base.h"

namespace KivoCore::Creative {

/// A creative's small picture in a corner. Its object also has a `Button` and a `CreativeView`.
class CreativeWidgetBase : public ButtonBase {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("_frame", _frame); }

  void Init(const CreativeModelPtr& model);
  void SetArea(Corner type, int order) { _creativeView->MyModel->WidgetAreaKey = {type, order}; }

 protected:
  /// Asks for the picture and sets the texts. False, and logged, when the data doesn't allow it.
  virtual bool OnInit(const CreativeModel& model) = 0;
  /// The widget goes.
  virtual void OnCTAExecuted();

  engine::Ref<CreativeView> _creativeView;
  engine::Ref<CreativeTextureComponent> _frame;

 private:
  void OnClick() override;
  void OnDestroy() override;
  void OnCreativeVisible();
};

}  // namespace KivoCore::Creative
