#pragma once

#include <map>
#include <vector>

#include "salon_model/accessories/item_sliders.h"
#include "salon_play/library_overlay.h"
#include "salon_play/strip/category_menu.h"
#include "salon_play/strip/category_strip.h"
#include "salon_play/styling/tool_rules.h"

/// The styling scene. It dresses the room and the character in the chosen theme, and decides for
/// each touch whether it uses a tool. Its parts do the rest: `CategoryStrip` shows the pages,
/// `HeadOfHair` keeps the hair in order, `ToolInHand` moves the tool and `ToolRules` applies it.
///
/// It is the last object of its scene, so that it sees a frame after the strip and the sliders.
class GamePlayManager : public PlayScene {
 public:
  static inline engine::Ref<GamePlayManager> Instance;

  void Describe(engine::Fields& fields) override;

  ::Character& Character() const override { return *_character; }
  engine::SceneObject& GameScreen() const override { return *screen; }
  GameCategory CurrentGameCategory() const override { return _strip.Category(); }
  const std::vector<int>& NewCharacterItemIds() const override { return _newCharacterItemIds; }
  bool IsTouchingHead(engine::Vec2 world_point) const override;
  void CloseCollapsableButtonsPanel() override { collapsableButtonsPanel->CloseIfOpen(); }

  void BuildPanels(GameCategory category);
  /// The tool that is switched on there becomes current.
  void MoveToPanel(int index);
  void OpenCategoryWindow();
  /// The camera button: she smiles, and is carried to the snapshot scene.
  void Snapshot();
  void HomeScreen();

  HeadOfHair& Hairs() { return _hair; }

 private:
  struct Spray {
    int id = 0;
    engine::Ref<ToggleItem> toggle;
  };

  void OnCreate() override;
  void OnFirstFrame() override;
  void Subscribe();
  void ReadItems();
  void LoadTheme();
  void PlayEntrance();
  void AfterCharacterFirstMove(float world_y);

  // In game_play_input.cpp.
  void OnFrame() override;
  void OnUpdateMouseDown(bool from_strip);
  void OnUpdateMouse();
  void OnUpdateMouseUp();
  /// False for a press on the strip or on anything selectable.
  bool IsToolPress();
  void TakeTool(bool from_strip);
  void DeselectItems();
  void ToggleItemSwitchToOn(ToggleItem& toggle);
  void HairSprayItemSwitchToOn(int spray_id, engine::SceneObject& toggle);

  engine::Ref<engine::Image> bg, chair, panel;
  engine::Ref<engine::SceneObject> faceTransform, screen, cameraButton;
  engine::Ref<::Character> _character;
  engine::Ref<engine::PolygonCollider> _bodyCollider;
  engine::Ref<CollapsableButtonsPanel> collapsableButtonsPanel;
  engine::Ref<ModifyItemsSliderBase> _scaleItemsSlider, _rotateItemsSlider;
  ToolParticles _particles;
  LibraryOverlay _overlay;

  CategoryStrip _strip;
  HeadOfHair _hair;
  ToolRules _rules{*this, _hair};
  std::vector<int> _newCharacterItemIds;

  ToggleItemKind _currentToggleItemKind = ToggleItemKind::None;
  engine::Ref<ToggleItem> _currentToggle;
  std::map<int, Spray> sprayByPanelIndex;
  engine::Ref<ToolInHand> _tool;
  /// Hidden on the strip while its tool is in the hand.
  engine::Ref<ToggleItem> _takenToggle;
  engine::Vec2 _mousePosition{0};  // world
  bool _mouseIsDown = false;
  bool canActiveItem = true;
};
