#pragma once

#include "engine/ui/ui_group.h"
#include "shell/carousel/scroll_rect_controller.h"
#include "shell/easing/unique_routine.h"

namespace KivoCore::Carousel {

/// Glides a scroll view to a position. A new move replaces the one under way.
class EasedScrollRectMover : public engine::Component, public engine::DragListener {
 public:
  using Action = Easing::Tween::Action;

  void Describe(engine::Fields& fields) override;
  void OnPotentialDrag(const engine::PointerEvent&) override { GiveWay(); }
  void OnBeginDrag(const engine::PointerEvent&) override { GiveWay(); }

  /// Brings the rectangle to the middle.
  void MoveTo(const engine::Rect& target, Action onEndAnimation = {});
  void MoveTo(engine::Vec2 scrollPosition, Action onEndAnimation = {});
  /// Vertically when the view scrolls that way, else horizontally.
  void MoveTo(float scrollPosition, Action onEndAnimation = {});
  /// Stops where it is. The end action doesn't run and `Moving` stays set.
  void AbortScrollMovement() { _scrollRoutine.StopRoutine(); }
  bool Moving() const { return _moving; }

  engine::Ref<ScrollRectController> scrollController;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::UiGroup> canvasGroup;
  /// Off, a touch stops the move.
  bool blockInputDuringScroll = true;
  /// Read when a move starts.
  Easing::TweenSettings settings;

 private:
  void GiveWay();
  void SetMoving(bool moving);

  Easing::UniqueRoutine _scrollRoutine;
  bool _moving = false;
};

}  // namespace KivoCore::Carousel
