/*
 * Turns catalogue items into sprites and thumbnail rectangles. A worn picture's path comes from
 * the item's category, the theme and, for earrings, the side. The layout table is read once, at
 * the first lookup, and kept.
 */
#include "salon_model/assets_info.h"

#include "core/utils/loading.h"
#include "engine/data/resources.h"

using namespace engine;

namespace AssetsInfo {
namespace {

namespace Categories = Game::Constants::Categories;

// Hats and pins share one folder.
const std::map<std::string_view, std::string_view> kPathByCategory{
    {Categories::Shirts, dressesTopItemsPath},    {Categories::Necklaces, necklacesItemsPath},
    {Categories::Glasses, sunglassesItemsPath},   {Categories::Hats, headAccessoriesItemsPath},
    {Categories::Pins, headAccessoriesItemsPath}, {Categories::Earrings, earingsItemsPath},
};

/// Baked from the catalogue: x, y, width and height by id.
std::map<std::string, std::vector<float>> ReadThumbnailLayout() {
  // Without the resource the table is empty, and each lookup returns false.
  return FromJsonText<std::map<std::string, std::vector<float>>>(
      Resources::Text("Items/ThumbnailLayout").value_or("{}"));
}

}  // namespace

Sprite LoadThumb(const std::string& thumb_name) {
  return KivoCore::Utils::LoadFromResources<Sprite>(fmt::format(thumbsPath, thumb_name));
}

Sprite LoadWorn(const Model::Item& item, const std::string& theme, bool left) {
  const auto path = kPathByCategory.find(item.category);
  if (path == kPathByCategory.end()) {
    Log::Error("item.category not found [" + item.category + "]");
    return {};
  }
  return KivoCore::Utils::LoadFromResources<Sprite>(
      fmt::format(fmt::runtime(path->second), theme, item.assetName, left ? "L" : "R"));
}

bool TryGetTransformData(int item_id, TransformData& data) {
  static const auto _itemsTransformData = ReadThumbnailLayout();
  // Cleared first, so a failed lookup leaves a zero rectangle and no old values.
  data = {};
  const auto found = _itemsTransformData.find(std::to_string(item_id));
  if (found == _itemsTransformData.end()) return false;
  const std::vector<float>& row = found->second;
  // A row with fewer than four numbers throws here.
  data = {{row.at(0), row.at(1)}, {row.at(2), row.at(3)}};
  return true;
}

}  // namespace AssetsInfo
