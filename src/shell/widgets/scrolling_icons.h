#pragma once

#include "engine/ui/image.h"
#include "shell/scrolling/infinite_scroll.h"

namespace KivoCore {

/// One item of `ScrollingIcons`.
class ElementIcons : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Ref<engine::Image> UpIcon, DownIcon;
};

/// Keeps an endless strip of icons drifting to the left.
class ScrollingIcons : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Enlarges the rows at the first frame, and slows the drift.
  float Scale = 1;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Ref<InfiniteScroll> _scrollingIcons;
  engine::Ref<ElementIcons> _elementIconsUp, _elementIconsDown;
};

}  // namespace KivoCore
