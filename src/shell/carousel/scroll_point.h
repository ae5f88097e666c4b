#pragma once

#include "shell/carousel/scroll_rect_controller.h"
#include "shell/scheduling/bound_property.h"

namespace KivoCore::Carousel {

/// A place in a carousel's content that can be brought into focus. Positions and distances are in
/// the scroll view's normalized measure.
class ScrollPoint : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The position that centres it; kept until it is dirty.
  engine::Vec2 ScrollPosition();
  bool Dirty() const { return _dirty; }
  void SetDirty(bool dirty = true);
  /// For when it has moved within the content, or to another carousel.
  void RefreshPosition();

  void Focus();
  void Defocus();
  bool IsFocused() const { return _focused; }

  /// Signed when the view scrolls along one axis only.
  float DistanceToPosition(engine::Vec2 position);
  float AbsoluteDistanceToPosition(engine::Vec2 position);
  float DistanceToFocus() { return AbsoluteDistanceToPosition(View().NormalizedPosition()); }
  /// Without signs, and 0 along an axis that doesn't scroll.
  engine::Vec2 DifferenceToFocus();
  bool LeftOfFocus() { return FromFocus().x < 0; }
  bool RightOfFocus() { return FromFocus().x > 0; }
  bool AboveFocus() { return FromFocus().y > 0; }
  bool BelowFocus() { return FromFocus().y < 0; }

  engine::BoundEvent<> OnFocus, OnFocusLost;
  /// When it is marked dirty, and when its position has been worked out again.
  engine::Event<> OnDirty;

 protected:
  engine::ScrollView& View();

 private:
  void OnResize() override { SetDirty(); }
  engine::Vec2 FromFocus() { return ScrollPosition() - View().NormalizedPosition(); }

  engine::Ref<engine::ScrollView> _scrollRect;
  engine::Vec2 _centeredPosition{0};
  bool _dirty = true;
  bool _focused = false;
};

/// Also tells its distance to the middle whenever the view scrolls.
class DynamicScrollPoint : public ScrollPoint {
 public:
  void Describe(engine::Fields& fields) override;

  Scheduling::BoundFloat OnFocusDistanceChanged{1};

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(PublishAtEndOfFrame()); }
  engine::Routine PublishAtEndOfFrame();
  void Publish(engine::Vec2 position);
};

}  // namespace KivoCore::Carousel
