#pragma once

#include "marketing/creative/creative_model.h"
#include "shell/windows/window.h"

namespace KivoCore::Creative {

/// A window that may open by itself; the manager opens the next when it has gone.
class ICreativePopup {
 public:
  virtual CreativeModelPtr MyCreativeModel() const = 0;

 protected:
  ~ICreativePopup() = default;
};

/// A pop-up or a page: a body that springs in and out, with an action button and a close button.
class CreativeWindow : public Window {
 public:
  void Describe(engine::Fields& fields) override;

  virtual void OnCTAButtonClick() = 0;
  /// Unlike the back key, it tells analytics.
  virtual void OnCloseButtonClick();
  void CloseWindow() override;

 protected:
  void TweenIn();

  engine::Ref<engine::SceneObject> _window;
  CreativeModelPtr _creativeModel;
  bool _isClosing = false;
};

}  // namespace KivoCore::Creative
