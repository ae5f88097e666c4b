/*
 * Spreads the catalogue's designs into a flat list of accessories, one for each colourway. The
 * constructor walks characters, categories and designs; a template per category holds the shared
 * fields and is copied for each item. ReadDesign fills in the rest, and relies on `kind` and
 * `colourway` being set already. A missing required key throws, and the nested About calls put the
 * file and the design's title in front.
 */
#include "catalogue.h"

#include <set>

namespace bake {
namespace {

Kind ReadKind(const std::string& category, const Json& kind) {
  return {category, kind.at("folder"), kind.at("anchor"), kind.at("origin"), kind.at("canvas")};
}

/// Fills in what `design` says about the accessory's colourway.
void ReadDesign(const Json& design, const Json& thumbnails, Accessory& accessory) {
  // Design id 40 makes items 40, 41 and 42, so ids of designs must lie at least three apart, or
  // the constructor throws on the duplicate.
  accessory.id = design.at("id").get<int>() + accessory.colourway;
  accessory.title = design.at("title");
  accessory.outfit.parts = Split(design.at("parts").get<std::string>(), ' ');
  accessory.outfit.colours =
      Split(design.at("colours").at(accessory.colourway).get<std::string>(), ' ');
  if (design.contains("with")) design["with"].get_to(accessory.outfit.slots);
  accessory.origin = design.value("origin", accessory.kind.origin);
  if (design.contains("pivot")) accessory.pivot = design["pivot"].get<Pair>();
  // Comes after the design's own pivot, and so overrides it.
  if (accessory.IsEarring()) accessory.pivot = accessory.origin;
  const Box usual = thumbnails.at("usual");
  // Most specific first: the item's own id, then the design's, then "usual".
  accessory.thumbnail =
      thumbnails.value(std::to_string(accessory.id), thumbnails.value(design["id"].dump(), usual));
}

}  // namespace

Catalogue::Catalogue(const fs::path& path) : file(path), json(ReadJson(path)) {
  About(file.string(), [&] {
    std::set<int> ids;
    for (const Json& character : json.at("characters")) {
      for (const auto& category : character.at("wardrobe").items()) {
        Accessory accessory;
        accessory.character = character.at("id");
        accessory.theme = character.at("name");
        accessory.kind = ReadKind(category.key(), json.at("kinds").at(category.key()));
        for (const Json& design : category.value()) {
          for (int colourway = 0; colourway < kColourways; ++colourway) {
            Accessory& item = accessories.emplace_back(accessory);
            item.colourway = colourway;
            About(design.value("title", "a design"),
                  [&] { ReadDesign(design, json.at("thumbnails"), item); });
            if (!ids.insert(item.id).second)
              throw std::runtime_error("a second item " + std::to_string(item.id));
          }
          ++accessory.design;
        }
      }
    }
  });
}

}  // namespace bake
