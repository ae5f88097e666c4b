/*
 * Moves a scroll view by one tween over its normalized position. A rectangle or a single
 * coordinate is first turned into a full position, and the last MoveTo then marks the move, builds
 * the tween and hands it to the shared routine.
 */
#include "shell/carousel/eased_scroll_rect_mover.h"

namespace KivoCore::Carousel {

using namespace engine;

namespace {
const ComponentType<EasedScrollRectMover> kType;
}  // namespace

void EasedScrollRectMover::Describe(Fields& fields) {
  fields.Add("scrollController", scrollController);
  fields.Add("scrollRect", scrollRect);
  fields.Add("canvasGroup", canvasGroup);
  fields.Add("blockInputDuringScroll", blockInputDuringScroll);
  fields.Add("settings", settings);
}

void EasedScrollRectMover::MoveTo(const Rect& target, Action onEndAnimation) {
  MoveTo(scrollController->GetCenteredNormalizedPosition(target), std::move(onEndAnimation));
}

void EasedScrollRectMover::MoveTo(float scrollPosition, Action onEndAnimation) {
  Vec2 target = scrollRect->NormalizedPosition();
  (scrollRect->vertical ? target.y : target.x) = scrollPosition;
  MoveTo(target, std::move(onEndAnimation));
}

void EasedScrollRectMover::MoveTo(Vec2 scrollPosition, Action onEndAnimation) {
  SetMoving(true);
  const auto step = [view = scrollRect](Vec2 position) {
    if (view) view->SetNormalizedPosition(position);
  };
  const auto finish = [self = Ref(this), onEndAnimation = std::move(onEndAnimation)] {
    if (!self || !self->scrollRect) return;
    // The flag and the input are reset before the end action runs, so an action that starts
    // another move isn't undone here.
    self->SetMoving(false);
    if (onEndAnimation) onEndAnimation();
  };
  const Easing::TweenPtr tween =
      Easing::Tween::Get(step, scrollRect->NormalizedPosition(), scrollPosition, settings, finish);
  tween->Play();
  _scrollRoutine.ReplaceOrStartTween(tween);
}

void EasedScrollRectMover::SetMoving(bool moving) {
  _moving = moving;
  if (!blockInputDuringScroll) return;
  scrollRect->SetEnabled(!moving);
  if (canvasGroup) canvasGroup->touchable = !moving;
}

// With input blocked an abort would skip the end step, and that step is what enables the view
// again.
void EasedScrollRectMover::GiveWay() {
  if (!blockInputDuringScroll) AbortScrollMovement();
}

}  // namespace KivoCore::Carousel
