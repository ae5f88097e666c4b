#pragma once

#include "marketing/views/creative_view.h"
#include "marketing/views/creative_window.h"

namespace KivoCore::Creative {

/// A window made of the server's pictures. It gives up when they take more than a few seconds.
class CreativePopupBase : public CreativeWindow, public ICreativePopup {
 public:
  void Describe(engine::Fields& fields) override;

  void Init(const CreativeModelPtr& model);
  CreativeModelPtr MyCreativeModel() const override { return _creativeModel; }
  void OnCTAButtonClick() override;

 protected:
  /// Asks for the pictures and sets the texts. False, and logged, when the data doesn't allow it.
  virtual bool OnInit(const CreativeModel& model) = 0;
  /// What every kind has: the frame and its two buttons.
  void ShowFrame(const std::string& frameUrl, const Serializable::CreativeDataSimpleBase& data);

  engine::Ref<CreativeView> _creativeView;

 private:
  void OnFirstFrame() override;
  void OnCreativeVisible();
  void FitPopupFrameToSreen();

  engine::Ref<CreativeTextureComponent> _frame, _ctaButton, _closeButton;
  engine::Ref<engine::Text> _ctaText;
  bool _didBecomeVisible = false;
};

namespace CreativeUtils {
/// The pop-up of the creative's kind. None when it did not open, or failed at once.
engine::Ref<CreativePopupBase> OpenPopup(const CreativeModelPtr& model);
}  // namespace CreativeUtils

}  // namespace KivoCore::Creative
