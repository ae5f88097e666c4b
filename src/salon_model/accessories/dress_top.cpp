/*
 * Swaps the worn top when a dragged one is let go close enough to it. The worn top is one lasting
 * scene object that takes over the new picture, thumbnail and resting place, so a hit creates
 * nothing. LastUsedThumbnailItem remembers whose top is on, which lets the next swap return that
 * thumbnail to the strip.
 */
#include "salon_model/accessories/dress_top.h"

#include "engine/motion/tweens.h"
#include "salon_model/accessories/drag_snap_item.h"
#include "salon_model/character/character.h"
#include "salon_model/play_scene.h"

using namespace engine;

namespace {
const ComponentType<DressTop> kType;
}

void DressTop::Describe(Fields& fields) {
  fields.Add("snapTime", snapTime);
  fields.Add("minLocalDistance", minLocalDistance);
}

bool DressTop::Drop() {
  SceneObject& dress = *PlayScene::Current->Character().dress;
  // Both points are compared in the parent's space, and a distance equal to the limit still hits.
  const Vec2 dropped_at = dress.Parent()->ToLocal(Object().WorldPosition());
  const bool hit = glm::distance(dropped_at, dress.Position()) <= minLocalDistance;
  ThumbnailItem->needToAppearAfterRelease = !hit;
  if (!hit) return false;

  dress.Activate();
  ShowAccessory(dress, Picture());
  DragSnapItem& worn = *dress.Get<DragSnapItem>();
  worn.SetItemEndlocalPosition(ThumbnailItem->ID());
  worn.Bind(*ThumbnailItem);
  // Read after SetItemEndlocalPosition and before the jump to the drop point, or the glide would
  // end in the wrong place.
  const Vec2 place = dress.Position();
  dress.SetPosition(dropped_at);
  Tweens::MoveTo(dress, place, Tweens::Space::Local,
                 {.seconds = snapTime, .ease = Ease::EaseOutBack});

  const auto replaced = std::exchange(LastUsedThumbnailItem, ThumbnailItem);
  if (replaced && replaced != ThumbnailItem && !replaced->Shown()) replaced->Appear();
  return true;
}

bool DressTop::LinkWorn(::ThumbnailItem& thumbnail, const Model::Item& item) const {
  const SceneObject& dress = *PlayScene::Current->Character().dress;
  const Sprite& picture = dress.Get<SpriteView>()->sprite;
  // A hidden dress object may still hold a picture, so it has to be active to count as worn.
  if (!dress.Active() || !picture || picture->name != item.assetName) return false;
  dress.Get<DragItem>()->Bind(thumbnail);
  LastUsedThumbnailItem = thumbnail;
  return true;
}
