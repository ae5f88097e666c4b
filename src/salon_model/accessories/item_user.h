#pragma once

#include "engine/physics/collider.h"
#include "salon_model/accessories/drop_targets.h"
#include "salon_model/strip/thumbnail_item.h"

/// Gives the object that picture, and a collider with its whole outline.
engine::PolygonCollider& ShowAccessory(engine::SceneObject& object, const engine::Sprite& sprite);

/// An accessory on its way from its thumbnail to the character. It lives for one drag.
class ItemUser : public engine::Component {
 public:
  /// The thumbnail of the top that she wears.
  static inline engine::Ref<::ThumbnailItem> LastUsedThumbnailItem;

  static void SetImageAlpha(engine::Image& image, float alpha);

  void OnBeginDrag(const engine::PointerEvent& event) { Follow(event, 0); }
  virtual void OnDrag(const engine::PointerEvent& event) { Follow(event, 0); }
  /// Puts the accessory on her when it was dropped there, and she may react.
  void OnEndDrag();

  /// Ties what she already wears of the item to its thumbnail. True when nothing of it is left to
  /// take from the strip.
  virtual bool LinkWorn(::ThumbnailItem& thumbnail, const Model::Item& item) const = 0;

  /// Set before it is created.
  engine::Ref<::ThumbnailItem> ThumbnailItem;

 protected:
  /// Tells whether it was dropped on her, and tells the thumbnail whether to come back.
  virtual bool Drop() = 0;
  /// `lift` keeps it clear of the finger.
  void Follow(const engine::PointerEvent& event, float lift);
  engine::Sprite Picture(bool left = true) const;

 private:
  void OnFrame() override;
};

/// An accessory that hangs where it is dropped on the head or the body.
class HangingItemUser : public ItemUser, public engine::TriggerListener {
 public:
  void OnDrag(const engine::PointerEvent& event) override;
  bool LinkWorn(::ThumbnailItem& thumbnail, const Model::Item& item) const override;
  void OnTriggerEnter(engine::SceneObject& other) override { dropParents.Enter(other); }
  void OnTriggerExit(engine::SceneObject& other) override { dropParents.Exit(other); }

 protected:
  explicit HangingItemUser(AccessoryKind kind) : _kind(kind) {}

  void OnFirstFrame() override { ShowAccessory(Object(), Picture()); }
  bool Drop() override;
  /// Leaves a worn accessory where this one is.
  void Hang(engine::SceneObject& parent) const;
  /// Ties the worn thing with that picture, if there is one, to the thumbnail.
  bool Link(::ThumbnailItem& thumbnail, const std::string& sprite_name) const;

  DropTargets dropParents;

 private:
  AccessoryKind _kind;
};

struct Glasses : HangingItemUser {
  Glasses() : HangingItemUser(AccessoryKind::Glasses) {}
};

struct Hat : HangingItemUser {
  Hat() : HangingItemUser(AccessoryKind::Hat) {}
};

struct HeadAccessory : HangingItemUser {
  HeadAccessory() : HangingItemUser(AccessoryKind::HeadAccessory) {}
};

struct Neckless : HangingItemUser {
  Neckless() : HangingItemUser(AccessoryKind::Neckless) {}
};
