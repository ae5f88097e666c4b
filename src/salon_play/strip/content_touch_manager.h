#pragma once

#include "salon_model/strip/thumbnail_item.h"

/// Decides what a drag on the strip does. One that starts upwards on a tool or a thumbnail pulls
/// that out; any other scrolls. It shares its object with the scroll view and the paging.
class ContentTouchManager : public engine::Component, public engine::DragListener {
 public:
  static inline bool IsDragingToggle = false;

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

 private:
  void OnFrame() override;
  void OnDestroy() override { IsDragingToggle = false; }
  /// Takes up the tool or the accessory under the finger, and tells whether there was one.
  bool PullOut(const engine::PointerEvent& event);
  void EndDrag();

  engine::Ref<ThumbnailItem> touchThumbnail;
  bool isBeginDrag = false;
  bool _scrolling = false;
};
