#pragma once

#include <string>

#include "core/utils/screen_shape.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_root.h"

namespace KivoCore {

/// A UI root of its own for a scene's corner buttons, which are its direct children.
class SceneButtonsCanvasBase : public engine::Component {
 public:
  /// The one made last; cleared when any is destroyed.
  static inline engine::Ref<SceneButtonsCanvasBase> Current;
  /// `Current` has made and placed its buttons.
  static bool IsReady() { return Current && Current->_isReady; }

  void SetVisible(bool visible) { _canvas->SetEnabled(visible); }

 protected:
  virtual void CreateDefaultButtons() {}
  /// From "KivoCore/Prefabs/". A missing template is logged and gives none.
  engine::Ref<engine::SceneObject> CreateButton(const std::string& name);
  static void DestroyButtonIfExists(engine::Ref<engine::SceneObject>& button);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override { Current = nullptr; }
  /// Keeps them clear of the notch and the rounded corners of a long screen.
  void FitButtonsToScreen(ScreenType type);

  engine::Ref<engine::UiRoot> _canvas;
  bool _isReady = false;
};

class HomeButtonsCanvas : public SceneButtonsCanvasBase {
 public:
  void ClearBottomRight() { DestroyButtonIfExists(_moreGamesButton); }

 private:
  void CreateDefaultButtons() override;

  engine::Ref<engine::SceneObject> _moreGamesButton;
};

class EndSessionButtonsCanvas : public SceneButtonsCanvasBase {
 public:
  void ClearBottomLeft() { DestroyButtonIfExists(_moreGamesButton); }

 private:
  void CreateDefaultButtons() override;

  engine::Ref<engine::SceneObject> _moreGamesButton;
};

}  // namespace KivoCore
