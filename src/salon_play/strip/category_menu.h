#pragma once

#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "salon_model/play_scene.h"
#include "shell/buttons/selectable_button_base.h"

/// The column of category buttons at the right edge. It is laid out open, and closes at its first
/// frame; its buttons then wait behind the toggle button.
class CollapsableButtonsPanel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  bool IsOpen() const { return _isOpen; }
  void Toggle();
  void CloseIfOpen();
  void ForceClose() { Tween(false); }

 private:
  void OnFirstFrame() override;
  void Tween(bool open);

  engine::Ref<engine::SceneObject> _buttonsHolder, _toggleButton;
  engine::Ref<engine::Image> _buttonsBg;

  bool _isOpen = true;
  std::vector<std::pair<engine::Ref<engine::SceneObject>, float>> _buttonsStartingYPositions;
  float _buttonsBgStartSize = 0, _buttonsBgEndSize = 0;
  float _hiddenButtonYPosition = 0;
};

class CategorySelectButton : public SelectableButtonBase<CategorySelectButton> {
 public:
  static inline engine::Event<GameCategory> OnSelectGameCategory;

  GameCategory Type() const { return _type; }

  void Describe(engine::Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnClickInternal() override;

  GameCategory _type = GameCategory::HairStyle;
  engine::Ref<CollapsableButtonsPanel> collapsableButtonsPanel;
};
