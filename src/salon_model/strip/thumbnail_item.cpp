/*
 * Runs an accessory's thumbnail: its picture, its badge, and the handover to the accessory that is
 * dragged. `Init` sets the id and layout, and the first frame hides the thumbnail if the accessory
 * is already worn. A drag hides it and passes the pointer events to the shared `itemUser`; the
 * release may bring it back.
 */
#include "salon_model/strip/thumbnail_item.h"

#include <algorithm>

#include "core/utils/loading.h"
#include "engine/motion/animator.h"
#include "salon_model/accessories/item_user.h"
#include "salon_model/assets_info.h"
#include "salon_model/character/pupils.h"
#include "salon_model/play_scene.h"
#include "salon_model/sounds.h"

using namespace engine;

namespace {

const ComponentType<ThumbnailItem> kType;

constexpr Vec2 kBadgeOffset{0, -23};  // from the middle of the picture's lower edge

Image& MakeBadge(SceneObject& picture) {
  SceneObject& object = SceneObject::Create("new", picture);
  object.SetAnchor({0.5f, 0});
  object.SetOffset(kBadgeOffset);
  Image& badge = object.Add<Image>();
  badge.sprite = KivoCore::Utils::LoadFromResources<Sprite>("Gameplay/New");
  badge.SizeToSprite();
  return badge;
}

}  // namespace

void ThumbnailItem::Describe(Fields& fields) {
  Item::Describe(fields);
  fields.Add("ItemUserTemplate", ItemUserTemplate);
  fields.Add("image", image);
  fields.Add("appearSoundEvent", appearSoundEvent);
}

void ThumbnailItem::Init(const Model::Item& itemsMeta, bool flip) {
  _ID = itemsMeta.id;
  image->sprite = AssetsInfo::LoadThumb(itemsMeta.thumbName);
  image->SizeToSprite();
  const bool is_new = std::ranges::count(PlayScene::Current->NewCharacterItemIds(), _ID) > 0;
  _newImage = is_new ? &MakeBadge(image->Object()) : nullptr;

  // Mirroring turns an offset of (40, 10) into (-40, 10). The badge is a child of the picture, so
  // a second flip cancels the first and it reads the right way round.
  if (flip) {
    constexpr Vec2 kMirror{-1, 1};
    image->Object().SetScale(kMirror);
    Object().SetOffset(Object().Offset() * kMirror);
    if (_newImage) _newImage->Object().SetScale(kMirror);
  }
  // Comes last, so a listed layout replaces the offset, even a mirrored one.
  if (AssetsInfo::TransformData layout; AssetsInfo::TryGetTransformData(_ID, layout)) {
    Object().SetOffset(layout.offset);
    Object().SetExtent(layout.size);
  }
}

void ThumbnailItem::DisableItemIfOnCharacter() {
  // Built only to ask whether it is worn, and destroyed on return. `at` throws if the id isn't in
  // the item table.
  const std::unique_ptr<SceneObject> dragged = ItemUserTemplate.Build();
  const Ref<ItemUser> user = dragged->Get<ItemUser>();
  if (user && user->LinkWorn(*this, Model::Manager::Items().at(_ID))) Show(false);
}

void ThumbnailItem::Appear() {
  Show(true);
  Object().Get<Animator>()->Trigger("appear");
}

void ThumbnailItem::Show(bool shown) {
  // The object itself stays enabled; only its picture, badge and touch are switched.
  image->SetEnabled(shown);
  if (_newImage) _newImage->SetEnabled(shown);
  Object().Get<Graphic>()->touchable = shown;
}

void ThumbnailItem::OnPointerClick(const PointerEvent&) {
  Object().Get<Animator>()->Trigger("click");
  Sounds::Play("Big Curl", Sounds::kThumbnailChannel);
}

void ThumbnailItem::OnBeginDrag(const PointerEvent& eventData) {
  PlayScene& scene = *PlayScene::Current;
  scene.CloseCollapsableButtonsPanel();
  Pupils::Active = true;
  Sounds::PlayEvent(appearSoundEvent);
  Show(false);
  // Spawned only when no dragged accessory exists. The callback must have set `itemUser` by the
  // time `Spawn` returns, because it is dereferenced right after.
  if (!itemUser) {
    ItemUserTemplate.Spawn(scene.GameScreen(), [this](SceneObject& dragged) {
      dragged.SetWorldPosition(Object().WorldPosition());
      itemUser = dragged.Get<ItemUser>();
      itemUser->ThumbnailItem = this;
    });
  }
  itemUser->OnBeginDrag(eventData);
}

void ThumbnailItem::OnDrag(const PointerEvent& eventData) {
  if (itemUser) itemUser->OnDrag(eventData);
}

void ThumbnailItem::OnEndDrag() {
  if (!itemUser) return;
  // Must come before the test, since the drop decides whether the thumbnail reappears.
  itemUser->OnEndDrag();
  if (needToAppearAfterRelease) Appear();
}
