#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "salon_model/model/records.h"
#include "salon_model/strip/item.h"

class ItemUser;

/// An accessory on the strip, hidden while it is being dragged or is worn. Its object has a graphic
/// to touch, and an animator with the triggers "appear" and "click".
class ThumbnailItem : public Item, public engine::ClickListener {
 public:
  void Describe(engine::Fields& fields) override;
  void OnPointerClick(const engine::PointerEvent&) override;

  void Init(const Model::Item& itemsMeta, bool flip);
  void Appear();
  bool Shown() const { return image->Enabled(); }

  // Called by the strip, which decides whether a drag scrolls it or takes the accessory.
  void OnBeginDrag(const engine::PointerEvent& eventData);
  void OnDrag(const engine::PointerEvent& eventData);
  void OnEndDrag();

  /// The dragged accessory says so when it is dropped.
  bool needToAppearAfterRelease = true;
  int AccessoryIndex = 1;

 private:
  /// The one accessory that is being dragged out of any thumbnail.
  static inline engine::Ref<ItemUser> itemUser;

  void OnFirstFrame() override { DisableItemIfOnCharacter(); }
  void DisableItemIfOnCharacter();
  void Show(bool shown);

  engine::Template ItemUserTemplate;
  engine::Ref<engine::Image> image;
  std::string appearSoundEvent;
  engine::Ref<engine::Image> _newImage;
};
