#pragma once

#include <map>
#include <set>

#include "salon_model/accessories/item_user.h"

/// An earring from the strip. It shows the side of the screen's half that it is over, and each side
/// of an item can be worn once.
class Earings : public HangingItemUser {
 public:
  // The sides of each item that she wears.
  static void ClearAddedItemSides() { _addedItemSides.clear(); }
  static void AddItemSide(int itemId, bool isLeft) { _addedItemSides[itemId].insert(isLeft); }
  /// True when exactly one side is left.
  static bool RemoveItemSide(int itemId, bool isLeft);

  /// Cuts the outline down to the band that hangs on the ear: its top, or its bottom.
  static void EditPolygonCollider2D(engine::PolygonCollider& collider, bool upSideDown);

  Earings() : HangingItemUser(AccessoryKind::Earings) {}
  void OnDrag(const engine::PointerEvent& event) override;
  bool LinkWorn(::ThumbnailItem& thumbnail, const Model::Item& item) const override;

 private:
  static inline std::map<int, std::set<bool>> _addedItemSides;

  void OnFirstFrame() override { ShowSide(); }
  bool Drop() override;
  void ShowSide();

  bool _isLeft = false;
};
