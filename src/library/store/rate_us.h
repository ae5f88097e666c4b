#pragma once

#include "library/store/rate_app.h"
#include "shell/windows/window.h"

namespace KivoCore {

/// Asks for a rating: now, never, or not this time.
class RateUs : public Window, public RatePrompt {
 public:
  /// The player chose never to be asked again.
  static inline engine::Event<> HideRateUsForeverHandler;

  void Describe(engine::Fields& fields) override;

  /// The window stays until the store's review has ended.
  void RateApp();
  void HideRateUsForever();
  void CloseWindow() override;

 private:
  void OnFirstFrame() override;
  engine::Routine RateAndClose();

  engine::Ref<engine::SceneObject> window;
  bool _hasOutcome = false;
  bool _isClosing = false;
};

}  // namespace KivoCore
