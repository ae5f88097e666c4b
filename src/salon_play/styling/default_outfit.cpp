/*
 * Dresses the character from a table with one row for each garment of a theme. WearDefaultOutfit
 * goes through the whole table, skips rows of other themes and loads the picture of each item
 * left. A top is shown on the dress she already has, while the rest are worn as drag-and-drop
 * items on her head or body.
 */
#include "salon_play/styling/default_outfit.h"

#include "salon_model/accessories/drag_drop_item.h"
#include "salon_model/accessories/drag_snap_item.h"
#include "salon_model/accessories/item_user.h"
#include "salon_model/assets_info.h"
#include "salon_model/character/character.h"

using namespace engine;

namespace {

using Kind = AccessoryKind;

struct Worn {
  GameTheme theme;
  int item_id;
  AccessoryKind kind;
  /// From the body for a necklace, else from the head. A top has its stored place.
  Vec2 position{0};
};

constexpr Worn kOutfits[] = {
    {GameTheme::Malibu, 385, Kind::Hat, {0.5f, 345}},
    {GameTheme::Malibu, 661, Kind::DressTop},
    {GameTheme::Kitty, 418, Kind::Hat, {-4, 291}},
    {GameTheme::Kitty, 679, Kind::DressTop},
    {GameTheme::Paris, 430, Kind::Hat, {88, 381.5f}},
    {GameTheme::Paris, 94, Kind::Neckless, {-27.5f, 250.5f}},
    {GameTheme::Paris, 691, Kind::DressTop},
    {GameTheme::Candy, 178, Kind::Neckless, {13, 390}},
    {GameTheme::Candy, 718, Kind::DressTop},
    {GameTheme::Panda, 826, Kind::HeadAccessory, {-2, 385}},
    {GameTheme::Panda, 886, Kind::DressTop},
};

}  // namespace

void WearDefaultOutfit(const PlayScene& scene) {
  const Character& character = scene.Character();
  for (const auto& [theme, item_id, kind, position] : kOutfits) {
    // The theme's number doubles as the character's id, so the two must stay in step. An id
    // without rows adds nothing.
    if (static_cast<int>(theme) != scene.CharacterID) continue;
    const auto item = Model::Manager::Items().find(item_id);
    if (item == Model::Manager::Items().end()) {
      Log::Error(fmt::format("The item [{}] has no record, and is not worn", item_id));
      continue;
    }
    const Sprite picture = AssetsInfo::LoadWorn(item->second, scene.ThemeName());
    if (kind == Kind::DressTop) {
      ShowAccessory(*character.dress, picture);
      // The place is looked up from the item id, which is why the table gives tops no position.
      character.dress->Get<DragSnapItem>()->SetItemEndlocalPosition(item_id);
    } else {
      DragDropItem::Wear(kind, picture,
                         kind == Kind::Neckless ? character.Body() : character.Head(), position);
    }
  }
}
