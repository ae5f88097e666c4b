#pragma once

#include <vector>

#include "shell/carousel/eased_scroll_rect_mover.h"
#include "shell/carousel/scroll_point.h"

namespace KivoCore::Carousel {

/// Makes a scroll view a carousel: when a drag, its coasting or a turn of the wheel has ended, the
/// nearest point glides to the middle and gets the focus.
class ScrollFocusController : public engine::Component,
                              public engine::DragListener,
                              public engine::WheelListener {
 public:
  void Describe(engine::Fields& fields) override;
  void OnPotentialDrag(const engine::PointerEvent&) override { MovementStarted(); }
  void OnBeginDrag(const engine::PointerEvent&) override { MovementStarted(); }
  void OnEndDrag(const engine::PointerEvent&) override { MovementFinished(); }
  void OnWheel(const engine::PointerEvent&) override { OnScrollMove(); }

  /// The point is `current` at once, and is focused when the move ends.
  void MoveTo(const engine::Ref<ScrollPoint>& point);
  engine::Ref<ScrollPoint> GetCurrentItem() const { return current; }
  /// The earlier of two that are equally near.
  engine::Ref<ScrollPoint> FindNearest() const;
  void SetPointsDirty();

  void MovementStarted() { _inertiaWatchRoutine.StopRoutine(); }
  void MovementFinished();
  /// One step of a movement that ends after `scrollTimeOut` without another.
  void OnScrollMove();

  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<EasedScrollRectMover> scrollMover;
  std::vector<engine::Ref<ScrollPoint>> focusPoints;
  /// Focused and centred at the end of the first frame.
  engine::Ref<ScrollPoint> first;
  float scrollTimeOut = 0.5f;  // seconds
  /// Off, the nearest point gets the focus where it is.
  bool snap = true;
  float minVelocityForSnap = 150;  // units a second
  engine::Ref<ScrollPoint> current;
  /// Before a move that the controller itself starts.
  engine::Event<ScrollPoint&> OnBeforeSnapToScrollPoint;

 private:
  void OnFirstFrame() override { Start(FocusFirst()); }
  void OnFrame() override;
  void OnResize() override { SetPointsDirty(); }

  engine::Routine FocusFirst();
  void ChangeFocus(const engine::Ref<ScrollPoint>& point);
  bool Coasting() const;

  bool _scrolling = false;
  float _scrollPauseTime = 0;  // seconds
  Easing::UniqueRoutine _inertiaWatchRoutine;
};

/// On a scroll bar: letting go of it ends the carousel's movement.
class FocusedScrollBar : public engine::Component, public engine::DragListener {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("focusController", focusController); }
  void OnEndDrag(const engine::PointerEvent&) override { focusController->MovementFinished(); }

  engine::Ref<ScrollFocusController> focusController;
};

}  // namespace KivoCore::Carousel
