/*
 * Handles an earring between strip and ear, where one catalogue item stands for a left and a right
 * piece. The half of the screen picks the picture during the drag, and a static table shared by
 * all earrings records which sides of each item are worn. That table decides whether the thumbnail
 * returns after a drop.
 */
#include "salon_model/accessories/earings.h"

#include <algorithm>

#include "salon_model/character/character.h"
#include "salon_model/play_scene.h"

using namespace engine;

namespace {

const ComponentType<Earings> kType;

constexpr float kLift = 100;   // screen units
constexpr float kBand = 0.3f;  // of the outline's height

}  // namespace

// With both sides worn, removing one returns true; removing the other erases the entry and returns
// false, as does an unknown item.
bool Earings::RemoveItemSide(int itemId, bool isLeft) {
  const auto sides = _addedItemSides.find(itemId);
  if (sides == _addedItemSides.end()) return false;
  sides->second.erase(isLeft);
  if (!sides->second.empty()) return true;
  _addedItemSides.erase(sides);
  return false;
}

// Keeps only the first path. An outline from y = 0 to y = 100 keeps the points at 70 and above, or
// at 30 and below when upSideDown is set.
void Earings::EditPolygonCollider2D(PolygonCollider& collider, bool upSideDown) {
  collider.paths.resize(1);
  Polygon& path = collider.paths.front();
  if (path.empty()) return;
  const auto [lowest, highest] = std::ranges::minmax(path, {}, [](Vec2 point) { return point.y; });
  const float edge = upSideDown ? lowest.y : highest.y;
  const float depth = (highest.y - lowest.y) * kBand;
  std::erase_if(path, [&](Vec2 point) { return std::abs(point.y - edge) > depth; });
}

void Earings::ShowSide() {
  _isLeft = Object().Position().x < 0;
  EditPolygonCollider2D(ShowAccessory(Object(), Picture(_isLeft)), false);
}

void Earings::OnDrag(const PointerEvent& event) {
  Follow(event, kLift);
  if (_isLeft != (Object().Position().x < 0)) ShowSide();
}

bool Earings::Drop() {
  ThumbnailItem->needToAppearAfterRelease = true;
  const Ref<SceneObject> parent = dropParents.ParentFor(AccessoryKind::Earings);
  if (!parent) return false;

  PlayScene& scene = *PlayScene::Current;
  const std::string& picture = Object().Get<SpriteView>()->sprite->name;
  if (const auto worn =
          scene.Character().FindAccessory(WornName(AccessoryKind::Earings), picture)) {
    // This side is already worn, so the worn piece moves instead of being doubled. The side table
    // is unchanged and the thumbnail still comes back.
    worn->SetWorldPosition(Object().WorldPosition());
    scene.IncreaseItemCharacterBackTopOrder();
  } else {
    Hang(*parent);
    AddItemSide(ThumbnailItem->ID(), _isLeft);
    ThumbnailItem->needToAppearAfterRelease = _addedItemSides[ThumbnailItem->ID()].size() < 2;
  }
  return true;
}

bool Earings::LinkWorn(::ThumbnailItem& thumbnail, const Model::Item& item) const {
  // Both calls run before the test, because a short-circuit would leave the right earring unbound
  // when the left is missing.
  const bool left = Link(thumbnail, "L_" + item.assetName);
  const bool right = Link(thumbnail, "R_" + item.assetName);
  return left && right;
}
