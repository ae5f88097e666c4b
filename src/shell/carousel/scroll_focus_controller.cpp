/*
 * Turns the end of a drag or of a run of scroll steps into a change of the focused point. Scroll
 * steps have no end of their own, so each one restarts a pause timer that the frame callback
 * watches. Either end leads to `MovementFinished`, which with `snap` waits until coasting has
 * slowed and then glides to the nearest point, and without it only passes the focus on.
 */
#include "shell/carousel/scroll_focus_controller.h"

#include <limits>

#include "engine/base/clock.h"
#include "shell/scheduling/scheduler.h"

namespace KivoCore::Carousel {

using namespace engine;

namespace {
const ComponentType<ScrollFocusController> kType;
const ComponentType<FocusedScrollBar> kScrollBarType;
}  // namespace

void ScrollFocusController::Describe(Fields& fields) {
  fields.Add("scrollRect", scrollRect);
  fields.Add("scrollMover", scrollMover);
  fields.Add("focusPoints", focusPoints);
  fields.Add("first", first);
  fields.Add("scrollTimeOut", scrollTimeOut);
  fields.Add("snap", snap);
  fields.Add("minVelocityForSnap", minVelocityForSnap);
  fields.Add("current", current);
  fields.Operation("OnScrollMove", this, &ScrollFocusController::OnScrollMove);
}

Routine ScrollFocusController::FocusFirst() {
  co_await EndOfFrame();
  if (!first) co_return;
  current = first;
  first->Focus();
  scrollMover->scrollController->CenterOn(first->Object());
}

void ScrollFocusController::OnScrollMove() {
  _scrolling = true;
  _scrollPauseTime = 0;
  MovementStarted();
}

void ScrollFocusController::OnFrame() {
  if (!_scrolling) return;
  // The test comes before the addition: with a time-out of 0.5 and frames of 0.2, the pause
  // reaches 0.6 in the third frame and the movement ends in the fourth.
  if (_scrollPauseTime > scrollTimeOut) {
    _scrolling = false;
    MovementFinished();
  } else {
    _scrollPauseTime += Clock::Delta();
  }
}

bool ScrollFocusController::Coasting() const {
  return scrollRect && scrollRect->inertia &&
         glm::length(scrollRect->velocity) >= minVelocityForSnap;
}

void ScrollFocusController::MovementFinished() {
  if (!scrollRect) return;
  _inertiaWatchRoutine.StopRoutine();
  if (!snap) {
    ChangeFocus(FindNearest());
  } else if (Coasting()) {
    const Ref<ScrollFocusController> self = this;
    // A controller that is gone gives false here, so the action is not run on it. Once slowed, the
    // repeated call finds no coasting and can snap.
    const auto slowed = [self] { return self && !self->Coasting(); };
    Scheduling::ReplaceOrStartScheduledAction(
        _inertiaWatchRoutine,
        Scheduling::Scheduler::DoWhen(slowed, [self] { self->MovementFinished(); }));
  } else if (const Ref<ScrollPoint> nearest = FindNearest()) {
    OnBeforeSnapToScrollPoint.Raise(*nearest);
    MoveTo(nearest);
  }
}

Ref<ScrollPoint> ScrollFocusController::FindNearest() const {
  Ref<ScrollPoint> nearest;
  // An empty list, or one of nulls only, leaves `nearest` null, and `MovementFinished` then
  // changes no focus.
  float least = std::numeric_limits<float>::infinity();
  for (const Ref<ScrollPoint>& point : focusPoints) {
    if (!point) continue;
    const float distance = point->AbsoluteDistanceToPosition(scrollRect->NormalizedPosition());
    if (distance < least) {
      least = distance;
      nearest = point;
    }
  }
  return nearest;
}

void ScrollFocusController::MoveTo(const Ref<ScrollPoint>& point) {
  if (!point) return;
  const bool changes = current && current != point;
  if (changes) current->Defocus();
  // Also the very first point: a carousel without `first` would otherwise never have a current one.
  current = point;
  // A focused point that is already current is only centred again, without a second `OnFocus`; one
  // whose focus is still due gets it.
  const bool focus_at_end = changes || !point->IsFocused();
  scrollMover->MoveTo(point->ScrollPosition(), [point, focus_at_end] {
    if (point && focus_at_end) point->Focus();
  });
}

void ScrollFocusController::ChangeFocus(const Ref<ScrollPoint>& point) {
  if (!point || point == current) return;
  if (current) current->Defocus();
  point->Focus();
  current = point;
}

void ScrollFocusController::SetPointsDirty() {
  for (const Ref<ScrollPoint>& point : focusPoints) {
    if (point) point->SetDirty();
  }
}

}  // namespace KivoCore::Carousel
