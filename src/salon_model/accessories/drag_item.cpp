/*
 * Runs the drag that all wearable items share: it keeps the item under the finger, lifts it to the
 * drag layer and puts its depth back at the end. Subclasses may refuse the start, react to each
 * move and decide the outcome. `isDragging` guards the later steps, so a refused drag moves
 * nothing.
 */
#include "salon_model/accessories/drag_item.h"

#include "engine/motion/tweens.h"
#include "engine/render/screen.h"
#include "salon_model/character/character.h"
#include "salon_model/character/pupils.h"
#include "salon_model/play_scene.h"

using namespace engine;

void DragItem::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("CanDrag", CanDrag);
  fields.Add("SorceType", SorceType);
  fields.Add("dragLayerName", dragLayerName);
  fields.Add("dragOrder", dragOrder);
}

void DragItem::Bind(::ThumbnailItem& thumbnail) {
  ThumbnailItem = thumbnail;
  _itemId = thumbnail.ID();
}

void DragItem::ShowThumbnail() const {
  if (ThumbnailItem) ThumbnailItem->Appear();
}

Vec2 DragItem::InParent(Vec2 pixels) const {
  return Object().Parent()->ToLocal(Screen::ToWorld(pixels));
}

void DragItem::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnSelectedAction.Raise(*this);
}

void DragItem::OnBeginDrag(const PointerEvent& event) {
  // In the photo's frame she still wears it, but the play scene has gone.
  if (!CanDrag || !PlayScene::Current || !OnBeginDragInternal()) return;
  isDragging = true;
  // A tween still running, such as a snap back into place, would pull against the finger.
  Tweens::Stop(Object());
  // Keeps the grip where she was touched: an item at 12 pressed at 10 has an offset of 2, so a
  // finger at 30 puts it at 32.
  pointerOffset = Object().Position() - InParent(event.position);
  _restDepth = std::exchange(View().depth, {SortingLayer(dragLayerName), dragOrder});
  PlayScene::Current->Character().LockAnimationState = true;
  PlayScene::Current->CloseCollapsableButtonsPanel();
  Pupils::Active = true;
}

void DragItem::OnDrag(const PointerEvent& event) {
  if (!isDragging || !PlayScene::Current) return;
  Object().SetPosition(InParent(event.position) + pointerOffset);
  OnDragInternal();
}

void DragItem::OnEndDrag(const PointerEvent&) {
  if (!std::exchange(isDragging, false)) return;
  // Restored before the subclass acts, because bringing an item to the front changes its order and
  // relies on the layer being the worn one.
  View().depth = _restDepth;
  if (PlayScene::Current) OnEndDragInternal();
}
