#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "salon_model/model/records.h"

/// Where the strip's and the accessories' assets are.
namespace AssetsInfo {

// {0} is the theme's name, {1} the item's asset name and {2} "L" or "R".
inline constexpr std::string_view dressesTopItemsPath = "Gameplay/{0}_Items/tops/{1}";
inline constexpr std::string_view necklacesItemsPath = "Gameplay/{0}_Items/necklaces/{1}";
inline constexpr std::string_view sunglassesItemsPath = "Gameplay/{0}_Items/sunglasses/{1}";
inline constexpr std::string_view headAccessoriesItemsPath = "Gameplay/{0}_Items/headwear/{1}";
inline constexpr std::string_view earingsItemsPath = "Gameplay/{0}_Items/earrings/{2}_{1}";

inline constexpr std::string_view thumbsPath = "Items/Thumbs/{0}";
inline const std::string HairSpraySolidPath = "Items/Thumbs/HairSpray_Solid";
inline const std::string HairSprayGradientPath = "Items/Thumbs/HairSpray_Gradient";

engine::Sprite LoadThumb(const std::string& thumb_name);
/// The picture of an item as it is worn; only earrings have a side. Logs when there is none.
engine::Sprite LoadWorn(const Model::Item& item, const std::string& theme, bool left = true);

/// A thumbnail's rectangle on its page.
struct TransformData {
  engine::Vec2 offset{0}, size{0};
};
bool TryGetTransformData(int item_id, TransformData& data);

}  // namespace AssetsInfo
