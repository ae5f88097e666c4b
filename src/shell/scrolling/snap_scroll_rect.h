#pragma once

#include <string>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

/// Turns the scroll view of its object into a row of pages, with a dot for each. It doesn't listen
/// to the pointer itself: whoever routes the drags calls `OnDrag` and `DragEnd`.
class SnapScrollRect : public engine::Component {
 public:
  using MoveToPanel = engine::Event<int>;

  /// With the page shown, after every `DragEnd` of any strip.
  static inline MoveToPanel MoveToPanelHandler;

  void Describe(engine::Fields& fields) override;

  /// Makes the dots anew and jumps to `startIndex`. There is at least one page.
  void Init(int itemCount);
  /// Stops the glide.
  void OnDrag();
  /// Glides to the neighbour that a fling points at, or else to the page that the drag reached.
  void DragEnd();
  void SwitchPoints();

  /// The normalized position along the view's direction.
  float ScrollValue() const;
  void UpdateScrollValue(float value);

  engine::Ease ease = engine::Ease::EaseOutExpo;
  int startIndex = 0;
  int CurrentIndex = 0;
  /// One entry of the indicator. Its first child, inactive, is the filled dot.
  engine::Template scrollBarPoint;
  engine::Ref<engine::SceneObject> scrollBarPointsGrid;
  /// For when the page index goes down, and up.
  std::string leftSoundEvent, rightSoundEvent;

 private:
  void OnCreate() override { _scrollRect = Object().Get<engine::ScrollView>(); }
  int TargetPage() const;
  int LastPage() const { return static_cast<int>(_fullPoints.size()) - 1; }
  /// The scroll value from one page to the next.
  float Step() const { return 1 / static_cast<float>(std::max(LastPage(), 1)); }

  engine::Ref<engine::ScrollView> _scrollRect;
  std::vector<engine::Ref<engine::SceneObject>> _fullPoints;
  int _previousIndex = 0;
};
