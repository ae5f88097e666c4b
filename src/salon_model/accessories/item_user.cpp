/*
 * Carries an accessory from the strip to the character. The drag object follows the finger,
 * collects touched colliders through its trigger callbacks, and at release asks Drop() whether it
 * landed. A hanging accessory then leaves a separate worn object at the same spot, bound to the
 * thumbnail, while the drag object is destroyed either way. A successful drop also draws a
 * reaction.
 */
#include "salon_model/accessories/item_user.h"

#include <algorithm>

#include "engine/base/random.h"
#include "salon_model/accessories/drag_drop_item.h"
#include "salon_model/assets_info.h"
#include "salon_model/character/character.h"
#include "salon_model/play_scene.h"

using namespace engine;

namespace {

const ComponentType<Glasses> kGlassesType;
const ComponentType<Hat> kHatType;
const ComponentType<HeadAccessory> kHeadAccessoryType;
const ComponentType<Neckless> kNecklessType;

constexpr float kLift = 50;  // screen units

struct Reaction {
  int below;  // a draw from 0 to 99
  void (*play)(Character&);
};
// Limits are cumulative and must rise to 100, so that each draw finds a row. Draws 0 to 49 relax
// her and 50 to 59 surprise her, so the chances are 50% and 10%.
constexpr Reaction kReactions[] = {
    {50, [](Character& her) { her.SetRelaxed(false); }},
    {60, [](Character& her) { her.SetHappySurprised(); }},
    {70, [](Character& her) { her.SetVeryHappy(); }},
    {80, [](Character& her) { her.SetThoughtful(); }},
    {90, [](Character& her) { her.LookLeft(true); }},
    {100, [](Character& her) { her.LookRight(true); }},
};

}  // namespace

PolygonCollider& ShowAccessory(SceneObject& object, const Sprite& sprite) {
  object.Get<SpriteView>()->sprite = sprite;
  const Ref<PolygonCollider> existing = object.Get<PolygonCollider>();
  // Reusing the collider keeps repeated calls from stacking them. The sprite is set beforehand
  // because the outline is traced from it.
  PolygonCollider& collider = existing ? *existing : object.Add<PolygonCollider>();
  collider.TraceSprite();
  return collider;
}

void ItemUser::SetImageAlpha(Image& image, float alpha) {
  image.color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void ItemUser::OnFrame() {
  // Its page is gone, and nobody is left to end the drag.
  if (!ThumbnailItem) Object().Destroy();
}

void ItemUser::Follow(const PointerEvent& event, float lift) {
  // The lift is added after the conversion, so it is measured in the parent's units.
  Object().SetPosition(Object().Parent()->ToLocal(event.WorldPosition()) + Vec2(0, lift));
}

Sprite ItemUser::Picture(bool left) const {
  return AssetsInfo::LoadWorn(Model::Manager::Items().at(ThumbnailItem->ID()),
                              PlayScene::Current->ThemeName(), left);
}

void ItemUser::OnEndDrag() {
  // Drop still reads this object's position and picture, so this relies on Destroy not taking the
  // object away at once.
  Object().Destroy();
  if (!Drop()) return;
  std::ranges::upper_bound(kReactions, Random::Int(0, 100), {}, &Reaction::below)
      ->play(PlayScene::Current->Character());
}

void HangingItemUser::OnDrag(const PointerEvent& event) { Follow(event, kLift); }

bool HangingItemUser::Drop() {
  const Ref<SceneObject> parent = dropParents.ParentFor(_kind);
  // A miss sends the thumbnail back to the strip.
  ThumbnailItem->needToAppearAfterRelease = !parent;
  if (parent) Hang(*parent);
  return bool(parent);
}

void HangingItemUser::Hang(SceneObject& parent) const {
  // Converting the world position into the new parent's space keeps the accessory where it was
  // released.
  DragDropItem& worn = DragDropItem::Wear(_kind, Object().Get<SpriteView>()->sprite, parent,
                                          parent.ToLocal(Object().WorldPosition()));
  worn.Bind(*ThumbnailItem);
}

bool HangingItemUser::LinkWorn(::ThumbnailItem& thumbnail, const Model::Item& item) const {
  return Link(thumbnail, item.assetName);
}

bool HangingItemUser::Link(::ThumbnailItem& thumbnail, const std::string& sprite_name) const {
  const Ref<SceneObject> worn =
      PlayScene::Current->Character().FindAccessory(WornName(_kind), sprite_name);
  if (worn) worn->Get<DragItem>()->Bind(thumbnail);
  return bool(worn);
}
