#pragma once

#include <vector>

#include "salon_model/play_scene.h"
#include "salon_model/strip/toggle_item.h"
#include "salon_play/strip/page_map.h"
#include "shell/scrolling/snap_scroll_rect.h"

/// A page of accessories: five slots, each with a thumbnail below it.
class DynamicPanel : public engine::Component {
 public:
  void Init(const Page& page);
};

/// The pages along the bottom of the play scene, for one category at a time.
class CategoryStrip {
 public:
  void Describe(engine::Fields& fields);

  void SetItems(PageMap items) { itemsMetas = std::move(items); }
  void BuildPanels(GameCategory category, int character_id);
  GameCategory Category() const { return _category; }

  int PageCount() const { return static_cast<int>(_panels.size()); }
  int CurrentPage() const { return scrollRectSnap->CurrentIndex; }
  /// Empty when the page has no tool that is switched on.
  engine::Ref<ToggleItem> ToolOn(int page) const;
  /// The world y below which a touch belongs to the strip.
  float TopLine() const;

  engine::Routine SmoothScrollToStart(engine::Ref<engine::ScrollView> view);
  bool stopScroll = false;

 private:
  const std::vector<Page>& PagesOf(std::string_view key) const;
  engine::SceneObject& AddPage(const std::string& template_path);

  engine::Ref<engine::SceneObject> itemsContent, scrollPanel;
  engine::Ref<SnapScrollRect> scrollRectSnap;
  float snapScrollRelativeSpeed = 100;  // units a frame

  PageMap itemsMetas;
  GameCategory _category = GameCategory::HairStyle;
  std::vector<engine::Ref<engine::SceneObject>> _panels;
};
