#pragma once

#include "engine/scene/template.h"
#include "shell/home/scene_buttons_canvas.h"

namespace KivoCore {

/// Placed in a scene, it makes that scene's corner buttons. A creative may claim a corner, which
/// removes the button there or keeps it from being made.
class SceneLayout : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("template", _template); }

  /// These also hold for buttons that are yet to be made.
  void Show() { SetCanvasVisible(true); }
  void Hide() { SetCanvasVisible(false); }
  void HideAndDestroy();

  virtual void ClearBottomLeft() { _isClearBottomLeftCalled = true; }
  bool IsClearBottomLeftCalled() const { return _isClearBottomLeftCalled; }

 protected:
  void CreateCanvas();

  engine::Ref<SceneButtonsCanvasBase> _buttonsCanvas;

 private:
  void SetCanvasVisible(bool visible);

  engine::Template _template;
  bool _isVisible = true;
  bool _isClearBottomLeftCalled = false;
};

/// Waits for the slide and, briefly, for the library. It also welcomes a first-time player.
class HomeLayout : public SceneLayout {
 public:
  static inline engine::Ref<HomeLayout> Instance;

  void ClearBottomRight();
  bool IsClearBottomRightCalled() const { return _isClearBottomRightCalled; }
  static void ShowFirstTimeUserWelcomePopupIfNeeded();

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override { Start(CreateWhenReady()); }
  engine::Routine CreateWhenReady();

  bool _isClearBottomRightCalled = false;
};

class EndSessionLayout : public SceneLayout {
 public:
  static inline engine::Ref<EndSessionLayout> Instance;

  void ClearBottomLeft() override;

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override { CreateCanvas(); }
};

}  // namespace KivoCore
