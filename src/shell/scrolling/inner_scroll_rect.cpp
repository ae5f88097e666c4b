/*
 * Sends each drag either to this scroll view or to the nearest one above it. The choice is made
 * when the drag begins and holds until it ends, so one view gets the whole gesture.
 */
#include "shell/scrolling/inner_scroll_rect.h"

namespace KivoCore {

using namespace engine;

namespace {
const ComponentType<InnerScrollRect> kType;
}  // namespace

void InnerScrollRect::OnCreate() {
  if (const auto parent = Object().Parent()) _parentScrollRect = parent->GetAbove<ScrollView>();
}

// In a horizontal view, a first travel of 3 across and 10 down goes to the outer view; equal
// travel stays here.
void InnerScrollRect::OnBeginDrag(const PointerEvent& event) {
  const Vec2 travel = glm::abs(event.delta);
  _isAffectingParent =
      _parentScrollRect && (horizontal ? travel.y > travel.x : travel.x > travel.y);
  _isAffectingParent ? _parentScrollRect->OnBeginDrag(event) : ScrollView::OnBeginDrag(event);
}

void InnerScrollRect::OnDrag(const PointerEvent& event) {
  _isAffectingParent ? _parentScrollRect->OnDrag(event) : ScrollView::OnDrag(event);
}

void InnerScrollRect::OnEndDrag(const PointerEvent& event) {
  _isAffectingParent ? _parentScrollRect->OnEndDrag(event) : ScrollView::OnEndDrag(event);
}

// Decided for each event apart from any drag; a wheel event with movement along this view stays
// here.
void InnerScrollRect::OnWheel(const PointerEvent& event) {
  const bool across = horizontal ? event.wheel.x == 0 : event.wheel.y == 0;
  _parentScrollRect&& across ? _parentScrollRect->OnWheel(event) : ScrollView::OnWheel(event);
}

}  // namespace KivoCore
