/*
 * Collects the offset and size of each thumbnail on the laid-out pages and writes them as the
 * source of a C++ map. Rows are gathered first and written last, so a repeated id throws before
 * the file is touched.
 */
#include "salon_model/strip/map_data.h"

#include "engine/data/files.h"
#include "engine/engine.h"
#include "salon_model/assets_info.h"
#include "salon_model/strip/thumbnail_item.h"

using namespace engine;

namespace {

const ComponentType<MapData> kType;

constexpr int kFolderCount = 5, kColourways = 3;

// Doubled braces print as single ones: (12.34, -5) becomes "{12.3f, -5.0f}".
std::string addFToVectorString(Vec2 vector) {
  return fmt::format("{{{:.1f}f, {:.1f}f}}", vector.x, vector.y);
}

}  // namespace

void MapData::Describe(Fields& fields) {
  fields.Operation("Editor_PrintDictionaryOfItemsData", this,
                   &MapData::Editor_PrintDictionaryOfItemsData);
}

void MapData::Editor_PrintDictionaryOfItemsData() {
  std::map<int, AssetsInfo::TransformData> rows;
  for (int folder = 1; folder <= kFolderCount; ++folder) {
    for (const Template& page : Template::LoadFolder(fmt::format("Prefabs/panels{}", folder))) {
      // The built page lives for one pass of the loop, so its numbers are copied into `row`.
      const std::unique_ptr<SceneObject> objects = page.Build();
      for (const Ref<ThumbnailItem>& thumbnail : objects->GetAllBelow<ThumbnailItem>()) {
        const AssetsInfo::TransformData row{thumbnail->Object().Offset(),
                                            thumbnail->Object().Extent()};
        // A thumbnail with id 10 fills rows 10, 11 and 12 with the same rectangle.
        for (int id = thumbnail->ID(); id < thumbnail->ID() + kColourways; ++id) {
          if (!rows.emplace(id, row).second)
            throw DataError(fmt::format("the id {} is there twice", id));
        }
      }
    }
  }

  std::string text = "const std::map<int, AssetsInfo::TransformData> _itemsTransformData{\n";
  // The map is sorted, so rows come out by id whatever the page order.
  for (const auto& [id, row] : rows) {
    text += fmt::format("{{{}, {{{}, {}}}}},\n", id, addFToVectorString(row.offset),
                        addFToVectorString(row.size));
  }
  Files::Write(Engine::Options().data / "log.txt", text + "};\n");
}
