#pragma once

#include "salon_model/accessories/drag_item.h"
#include "salon_model/accessories/drop_targets.h"

/// Any worn accessory but the top. Let go on her it hangs there, over the others; let go anywhere
/// else it falls off the screen.
class DragDropItem : public DragItem {
 public:
  /// Hangs a new one on her, at a position in the parent's space.
  static DragDropItem& Wear(AccessoryKind kind, const engine::Sprite& sprite,
                            engine::SceneObject& parent, engine::Vec2 position);

  /// A tap brings it to the front.
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnTriggerEnter(engine::SceneObject& other) override { dropParents.Enter(other); }
  void OnTriggerExit(engine::SceneObject& other) override { dropParents.Exit(other); }

 private:
  void OnCreate() override { _isLeft = Object().Position().x < 0; }
  bool OnBeginDragInternal() override;
  void OnDragInternal() override;
  void OnEndDragInternal() override;

  bool IsEarring() const { return SorceType == AccessoryKind::Earings; }
  void BringToFront();
  void HoldByTheHook();
  void SettleEarring();
  void Fall();

  DropTargets dropParents;
  bool _isLeft = false, _startDragIsLeft = false;
};
