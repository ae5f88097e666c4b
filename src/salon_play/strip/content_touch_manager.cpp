/*
 * Settles at the start of each drag whether it scrolls the strip or pulls something out.
 * OnBeginDrag records the choice in _scrolling and touchThumbnail, and OnDrag forwards the
 * movement accordingly. OnFrame watches for the release and has EndDrag finish the drag and enable
 * the scroll view again.
 */
#include "salon_play/strip/content_touch_manager.h"

#include "engine/render/stage.h"
#include "engine/ui/toggle.h"
#include "shell/scrolling/snap_scroll_rect.h"

using namespace engine;

namespace {
const ComponentType<ContentTouchManager> kType;
}

void ContentTouchManager::OnBeginDrag(const PointerEvent& event) {
  isBeginDrag = true;
  touchThumbnail = nullptr;
  // PullOut is tried only when the upward part is at least as large as the sideways part: (3, 5)
  // tries it, while (5, 3) and (0, -5) scroll.
  _scrolling = event.delta.y < std::abs(event.delta.x) || !PullOut(event);
  Object().Get<ScrollView>()->SetEnabled(_scrolling);
}

bool ContentTouchManager::PullOut(const PointerEvent& event) {
  // Where it came down: a quick finger has left the strip by the time its drag is known.
  for (const Ref<SceneObject>& hit : Use<Stage>().ObjectsAt(event.press_position)) {
    if (const Ref<Toggle> toggle = hit->Parent() ? hit->Parent()->Get<Toggle>() : nullptr) {
      toggle->SetOn(true);
      IsDragingToggle = true;
      return true;
    }
    touchThumbnail = hit->Get<ThumbnailItem>();
    if (touchThumbnail) {
      touchThumbnail->OnBeginDrag(event);
      return true;
    }
  }
  return false;
}

void ContentTouchManager::OnDrag(const PointerEvent& event) {
  if (_scrolling) Object().Get<SnapScrollRect>()->OnDrag();
  if (touchThumbnail) touchThumbnail->OnDrag(event);
}

void ContentTouchManager::OnFrame() {
  if (isBeginDrag && !Input::PointerHeld()) EndDrag();
}

void ContentTouchManager::EndDrag() {
  isBeginDrag = false;
  IsDragingToggle = false;
  Object().Get<ScrollView>()->SetEnabled(true);
  if (_scrolling) Object().Get<SnapScrollRect>()->DragEnd();
  if (touchThumbnail) touchThumbnail->OnEndDrag();
}
