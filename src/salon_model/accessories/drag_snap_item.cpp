/*
 * Lets an item be dragged off her or snap back to a fixed place. The places come from a JSON text,
 * keyed by character and item. `SetItemEndlocalPosition` must have found one before a snap has a
 * target. During a drag a thin edge stands in for the polygon collider, and the drop area's
 * triggers keep `isInsideCol` up to date for the moment of release.
 */
#include "salon_model/accessories/drag_snap_item.h"

#include "engine/data/resources.h"
#include "engine/motion/tweens.h"
#include "salon_model/character/character.h"
#include "salon_model/play_scene.h"

using namespace engine;

namespace {

const ComponentType<DragSnapItem> kType;

constexpr int kColourways = 3;
constexpr float kSnapSeconds = 0.3f;

}  // namespace

void DragSnapItem::Describe(Fields& fields) {
  DragItem::Describe(fields);
  fields.Add("_positions", _positions);
}

void DragSnapItem::OnCreate() {
  _localPositionByItemKey =
      FromJsonText<Item_LocalPosition>(Resources::Text(_positions).value_or("{}"));
}

void DragSnapItem::SetItemEndlocalPosition(int itemID) {
  std::string key;
  // Three neighbouring ids can share one entry. Character 3 with item 12 tries 3_12, 3_11 and
  // 3_10, and the first hit wins. When all miss, the position stays as it was and the log names
  // the last key.
  for (int back = 0; back < kColourways; ++back) {
    key = fmt::format("{}_{}", PlayScene::Current->CharacterID, itemID - back);
    if (const auto found = _localPositionByItemKey.find(key);
        found != _localPositionByItemKey.end()) {
      _targetLocalPosition = found->second;
      return Object().SetPosition(_targetLocalPosition);
    }
  }
  Log::Error("not found a valid key for localPosition key: [" + key + "]");
}

bool DragSnapItem::TopDisableDrag() const {
  const PlayScene& scene = *PlayScene::Current;
  // The dress she has on can be dragged only in the tops category.
  return scene.CurrentGameCategory() != GameCategory::Tops && scene.Character().dress == &Object();
}

void DragSnapItem::OnTriggerStay(SceneObject& other) {
  // Set on each stay rather than on entry, so that leaving one drop area while still touching
  // another clears the flag only until the next stay.
  if (other.tag == Tags::DropArea) isInsideCol = true;
}

void DragSnapItem::OnTriggerExit(SceneObject& other) {
  if (other.tag == Tags::DropArea) isInsideCol = false;
}

bool DragSnapItem::OnBeginDragInternal() {
  if (TopDisableDrag()) return false;
  const Box picture = View().Area();
  _edgeCollider = Object().Add<EdgeCollider>();
  // The edge runs along the picture's bottom, so that line, not the whole outline, decides whether
  // the item is over a drop area.
  _edgeCollider->SetEnds(picture.min, {picture.max.x, picture.min.y});
  Object().Get<PolygonCollider>()->SetEnabled(false);
  return true;
}

void DragSnapItem::OnEndDragInternal() {
  // Swapped back before the branch, as an item that is taken off may be just deactivated and must
  // keep its normal collider.
  _edgeCollider->Remove();
  Object().Get<PolygonCollider>()->SetEnabled(true);
  if (!isInsideCol) return TakeOff();
  Tweens::MoveTo(Object(), _targetLocalPosition, Tweens::Space::Local,
                 {.seconds = kSnapSeconds, .ease = Ease::EaseOutBack});
}

void DragSnapItem::TakeOff() {
  // Listeners hear of it first, while the item is still active and where it was let go.
  OnDropDownAction.Raise(*this);
  const auto first =
      _localPositionByItemKey.lower_bound(std::to_string(PlayScene::Current->CharacterID));
  if (first == _localPositionByItemKey.end()) {
    Object().Destroy();
  } else {
    Object().SetPosition(first->second);
    Object().Deactivate();
  }
  ShowThumbnail();
}
