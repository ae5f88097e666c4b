/*
 * Creates worn accessories and decides what happens when one is let go: it hangs on the parent
 * that its drop targets give, or falls and is destroyed. `DragItem` drives the drag and calls the
 * internal steps here. Earrings need more, as they have a left and a right picture, lie behind
 * her, and are recorded by side in `Earings`.
 */
#include "salon_model/accessories/drag_drop_item.h"

#include "engine/motion/tweens.h"
#include "salon_model/accessories/earings.h"
#include "salon_model/assets_info.h"
#include "salon_model/character/character.h"
#include "salon_model/play_scene.h"

using namespace engine;

namespace {

const ComponentType<DragDropItem> kType;

constexpr int kWornObjectLayer = 8;
constexpr float kFallDistance = 2500;  // screen units
constexpr float kFallSpeed = 5000;     // a second

}  // namespace

DragDropItem& DragDropItem::Wear(AccessoryKind kind, const Sprite& sprite, SceneObject& parent,
                                 Vec2 position) {
  SceneObject& object = SceneObject::Create(std::string(WornName(kind)), parent);
  object.layer = kWornObjectLayer;
  object.SetPosition(position);
  object.Add<TriggerBody>();
  object.Add<SpriteView>().depth.layer =
      SortingLayer(kind == AccessoryKind::Earings ? "CharacterBack" : "Character");
  ShowAccessory(object, sprite);
  // The position is already set, because `OnCreate` reads the side from its sign. The kind must
  // follow before `BringToFront`, which picks the counter for the front or the back layer by it.
  DragDropItem& worn = object.Add<DragDropItem>();
  worn.SorceType = kind;
  worn.BringToFront();
  return worn;
}

void DragDropItem::BringToFront() {
  PlayScene& scene = *PlayScene::Current;
  View().depth.order = IsEarring() ? scene.IncreaseItemCharacterBackTopOrder()
                                   : scene.IncreaseItemCharacterTopOrder();
}

void DragDropItem::OnPointerUp(const PointerEvent& event) {
  DragItem::OnPointerUp(event);
  // During a drag this is left to `OnEndDragInternal`; an order set now would be lost when the
  // resting depth is put back.
  if (!isDragging && PlayScene::Current) BringToFront();
}

bool DragDropItem::OnBeginDragInternal() {
  _startDragIsLeft = _isLeft;
  if (IsEarring()) HoldByTheHook();
  return true;
}

void DragDropItem::HoldByTheHook() {
  // From 90 to 270 degrees counts as upside down, both ends included: 180 does, 300 does not.
  const bool upside_down = Object().Angle() >= 90 && Object().Angle() <= 270;
  Earings::EditPolygonCollider2D(*Object().Get<PolygonCollider>(), upside_down);
}

void DragDropItem::OnDragInternal() {
  // The side changes at x = 0 of the parent. A left earring at x = 5 no longer matches `x < 0`, so
  // it becomes a right one and gets that picture. The record in `Earings` waits until it is let
  // go.
  if (!IsEarring() || !_itemId || _isLeft == (Object().Position().x < 0)) return;
  _isLeft = !_isLeft;
  ShowAccessory(Object(), AssetsInfo::LoadWorn(Model::Manager::Items().at(*_itemId),
                                               PlayScene::Current->ThemeName(), _isLeft));
  HoldByTheHook();
}

void DragDropItem::OnEndDragInternal() {
  BringToFront();
  const Ref<SceneObject> parent = dropParents.ParentFor(SorceType);
  // Out of her anchors for now, so that it is not taken for something that she wears.
  Object().SetParent(PlayScene::Current->Character().Object());
  if (!parent) return Fall();
  if (IsEarring()) SettleEarring();
  Object().SetParent(parent);
}

void DragDropItem::SettleEarring() {
  // Dropped on a side where the same earring already hangs, it replaces that one.
  if (const auto twin =
          PlayScene::Current->Character().FindAccessory(Object().name, View().sprite->name)) {
    twin->Destroy();
  }
  if (_isLeft != _startDragIsLeft) {
    // With a pair worn, dragging the left one over to the right destroys the twin and removes the
    // left side, which can bring the thumbnail back. `_itemId` is set here, since the side can't
    // change without it.
    if (Earings::RemoveItemSide(*_itemId, _startDragIsLeft)) ShowThumbnail();
    Earings::AddItemSide(*_itemId, _isLeft);
  }
  // Undoes `HoldByTheHook`: at rest the collider follows the whole picture again.
  Object().Get<PolygonCollider>()->TraceSprite();
}

void DragDropItem::Fall() {
  OnDropDownAction.Raise(*this);
  // Without its collider it can't be caught again while it falls.
  Object().Get<PolygonCollider>()->Remove();
  // An earring's thumbnail is hidden only while both sides are worn.
  const bool frees_thumbnail =
      !IsEarring() || (_itemId && Earings::RemoveItemSide(*_itemId, _startDragIsLeft));
  // The side at the start of the drag is the recorded one, even if the picture has switched since.
  // The fall takes 2500 / 5000 = half a second, and the thumbnail comes back after it.
  const auto landed = [this, frees_thumbnail] {
    Object().Destroy();
    if (frees_thumbnail) ShowThumbnail();
  };
  Tweens::MoveBy(Object(), {0, -kFallDistance}, Tweens::Space::Local,
                 {.speed = kFallSpeed, .ease = Ease::EaseInBack, .on_complete = landed});
}
