#pragma once

#include "engine/ui/scroll_view.h"

namespace KivoCore::Carousel {

/// Knows the scroll position at which a part of the content lies in the middle of the view.
class ScrollRectController : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("scrollRect", scrollRect); }

  /// Brings the layout up to date, so that the content can be measured.
  void Initialize();
  /// 0 along an axis on which the content is no larger than the view.
  engine::Vec2 GetCenteredNormalizedPosition(const engine::Rect& target);
  void CenterOn(const engine::Rect& target);

  engine::Ref<engine::ScrollView> scrollRect;

 private:
  void OnCreate() override { Initialize(); }

  bool _initialized = false;
};

}  // namespace KivoCore::Carousel
