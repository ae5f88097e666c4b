#pragma once

#include "salon_model/accessories/item_user.h"

/// A top from the strip. Dropped near the one she wears, it takes that one's place.
class DressTop : public ItemUser {
 public:
  void Describe(engine::Fields& fields) override;
  bool LinkWorn(::ThumbnailItem& thumbnail, const Model::Item& item) const override;

 private:
  void OnFirstFrame() override { Object().Get<engine::SpriteView>()->sprite = Picture(); }
  bool Drop() override;

  float snapTime = 0.3f;         // seconds
  float minLocalDistance = 200;  // any farther is a miss
};
