#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/selectable.h"
#include "salon_model/accessories/accessory_kind.h"
#include "salon_model/strip/thumbnail_item.h"

/// Something that she wears and the finger can pick up again. Its object has a sprite view, a
/// collider and a trigger body.
class DragItem : public engine::Selectable,
                 public engine::DragListener,
                 public engine::TriggerListener {
 public:
  /// At its first frame, and whenever it is pressed.
  static inline engine::Event<DragItem&> OnSelectedAction;
  /// When it is let go away from her.
  static inline engine::Event<DragItem&> OnDropDownAction;

  void Describe(engine::Fields& fields) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) final;
  void OnDrag(const engine::PointerEvent& event) final;
  void OnEndDrag(const engine::PointerEvent& event) final;

  /// Ties it to the thumbnail that comes back when it is taken off.
  void Bind(::ThumbnailItem& thumbnail);

  bool CanDrag = true;
  AccessoryKind SorceType = AccessoryKind::DressTop;

 protected:
  void OnFirstFrame() override { OnSelectedAction.Raise(*this); }
  /// False refuses the drag.
  virtual bool OnBeginDragInternal() = 0;
  /// After it has followed the finger.
  virtual void OnDragInternal() {}
  /// When it is back at the depth that it had before.
  virtual void OnEndDragInternal() = 0;

  engine::SpriteView& View() const { return *Object().Get<engine::SpriteView>(); }
  void ShowThumbnail() const;

  /// Known from its first thumbnail on, also after that page has gone.
  std::optional<int> _itemId;
  bool isDragging = false;

 private:
  engine::Vec2 InParent(engine::Vec2 pixels) const;

  engine::Ref<::ThumbnailItem> ThumbnailItem;
  std::string dragLayerName = "UI";
  int dragOrder = 1;
  engine::Depth _restDepth;
  engine::Vec2 pointerOffset{0};
};
