/*
 * Measures how far the view is from the position that centres a point, and tells listeners about
 * focus and distance. The centred position is worked out on demand and cached until `SetDirty` or
 * `RefreshPosition` marks it stale.
 */
#include "shell/carousel/scroll_point.h"

namespace KivoCore::Carousel {

using namespace engine;

namespace {
const ComponentType<ScrollPoint> kType;
const ComponentType<DynamicScrollPoint> kDynamicType;
}  // namespace

void ScrollPoint::Describe(Fields& fields) {
  fields.Add("OnFocus", OnFocus);
  fields.Add("OnFocusLost", OnFocusLost);
}

ScrollView& ScrollPoint::View() {
  if (!_scrollRect) _scrollRect = Object().GetAbove<ScrollView>();
  return *_scrollRect;
}

Vec2 ScrollPoint::ScrollPosition() {
  if (_dirty) {
    _centeredPosition =
        Object().GetAbove<ScrollRectController>()->GetCenteredNormalizedPosition(Object());
    // The result is stored first, so a listener of `OnDirty` that asks for the position gets it
    // without a second measurement.
    SetDirty(false);
  }
  return _centeredPosition;
}

void ScrollPoint::SetDirty(bool dirty) {
  _dirty = dirty;
  OnDirty.Raise();
}

void ScrollPoint::RefreshPosition() {
  _scrollRect = nullptr;
  _dirty = true;
}

void ScrollPoint::Focus() {
  _focused = true;
  OnFocus.Raise();
}

void ScrollPoint::Defocus() {
  _focused = false;
  OnFocusLost.Raise();
}

float ScrollPoint::DistanceToPosition(Vec2 position) {
  const Vec2 difference = position - ScrollPosition();
  // With both axes or neither, a difference of (0.3, 0.4) gives its length, 0.5; with the
  // horizontal one only, it gives 0.3.
  if (View().horizontal == View().vertical) return glm::length(difference);
  return View().horizontal ? difference.x : difference.y;
}

float ScrollPoint::AbsoluteDistanceToPosition(Vec2 position) {
  return std::abs(DistanceToPosition(position));
}

Vec2 ScrollPoint::DifferenceToFocus() {
  return glm::abs(FromFocus()) * Vec2(View().horizontal, View().vertical);
}

void DynamicScrollPoint::Describe(Fields& fields) {
  ScrollPoint::Describe(fields);
  fields.Add("OnFocusDistanceChanged", OnFocusDistanceChanged);
}

void DynamicScrollPoint::OnCreate() {
  View().onValueChanged.Subscribe(*this, &DynamicScrollPoint::Publish);
}

Routine DynamicScrollPoint::PublishAtEndOfFrame() {
  // Gives listeners a distance even if the view has not scrolled yet.
  co_await EndOfFrame();
  Publish(View().NormalizedPosition());
}

void DynamicScrollPoint::Publish(Vec2 position) {
  OnFocusDistanceChanged.SetValue(AbsoluteDistanceToPosition(position));
}

}  // namespace KivoCore::Carousel
