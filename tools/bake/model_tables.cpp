/*
 * Builds the game's item and character tables in memory, keyed by output path. ModelTables adds
 * the accessories first, then the characters, and both write into one shared map. ModelTable's
 * tables are arrays of rows; ItemTable's are objects with keys made from item ids. AddCharacter
 * gathers the ids a character owns from the accessories and from the hair sprays, which get their
 * item rows there too.
 */
#include "model_tables.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace bake {
namespace {

using Tables = std::map<std::string, Json>;

/// Designs take these in turn, so every strip page fills up and no thumbnail is mirrored.
constexpr std::array kSlotTypes{"Left", "Left", "Center", "Right", "Right"};

// try_emplace keeps a table that exists and starts a new one as an array. The reference stays
// valid while other tables are added, because std::map does not move its entries.
Json& ModelTable(Tables& tables, const std::string& name) {
  return tables.try_emplace("text/KivoMetaGame2/Game/Main/" + name + ".json", Json::array())
      .first->second;
}

// A new table starts as null and turns into an object at its first string key.
Json& ItemTable(Tables& tables, const std::string& name) {
  return tables["text/Items/" + name + ".json"];
}

void AddItem(Tables& tables, const std::string& category, int id, const std::string& title,
             const std::string& asset, const std::string& thumb) {
  ModelTable(tables, "Items/" + category)
      .push_back({{"ID", id},
                  {"Title", title},
                  {"Description", ""},
                  {"Value_ID", 0},
                  {"Asset", asset},
                  {"Thumb", thumb},
                  {"Category", category}});
}

/// "1-45,181-225" for runs of consecutive ids.
std::string Ranges(const std::vector<int>& ids) {
  std::vector<std::string> ranges;
  // `first` and `last` bound one run. For 1, 2, 3, 7, `last` moves on to index 2 and gives "1-3";
  // then both become 3 and give "7-7". Ids out of order just yield more ranges.
  for (size_t first = 0, last = 0; first < ids.size(); first = ++last) {
    while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1) ++last;
    ranges.push_back(fmt::format("{}-{}", ids[first], ids[last]));
  }
  return fmt::format("{}", fmt::join(ranges, ","));
}

void AddAccessory(Tables& tables, const Accessory& accessory,
                  const std::map<std::string, Pair>& pivots) {
  const std::string id = std::to_string(accessory.id);
  AddItem(tables, accessory.kind.category, accessory.id, accessory.title, accessory.Asset(),
          "thumb_" + accessory.Asset());
  // Design 6 takes slot type 6 % 5 = 1, "Left"; the colourways of a design share its slot.
  if (accessory.IsEarring() || accessory.IsTop()) {
    ModelTable(tables, "GameplayItemsPositions")
        .push_back({{"Item_ID", accessory.id},
                    {"Position", kSlotTypes[accessory.design % kSlotTypes.size()]}});
  }
  Json& touch = ItemTable(tables, "ThumbnailLayout")[id];
  for (const double number : accessory.thumbnail) touch.push_back(Rounded(number, 1));

  // The design's pivot wins over the origin, and the shift from baking is added on top: 10, 20
  // moved by 1.5, -2 becomes 11.5, 18.
  Pair place = accessory.pivot.value_or(accessory.origin);
  if (const auto moved = pivots.find(accessory.SpriteName()); moved != pivots.end()) {
    place = {place[0] + moved->second[0], place[1] + moved->second[1]};
  }
  const Json position = {Rounded(place[0], 1), Rounded(place[1], 1)};
  ItemTable(tables, "NaturalPlaces")[id] = {{"anchor", accessory.kind.anchor},
                                            {"position", position}};
  // One entry per design: character 3 with first item 40 gets the key "3_40".
  if (accessory.IsTop() && accessory.colourway == 0) {
    ItemTable(tables, "TopPositions")[fmt::format("{}_{}", accessory.character, id)] = position;
  }
}

void AddCharacter(Tables& tables, const Json& character, const Catalogue& catalogue) {
  const int id = character.at("id");
  std::map<std::string, std::vector<int>> owned;
  for (const Accessory& accessory : catalogue.accessories) {
    if (accessory.character == id) owned[accessory.kind.category].push_back(accessory.id);
  }
  for (const auto& sprays : character.at("sprays").items()) {
    // The two numbers are the first and last id, both included.
    for (int spray = sprays.value().at(0); spray <= sprays.value().at(1); ++spray) {
      AddItem(tables, sprays.key(), spray, "Hair spray", "", "");
      owned[sprays.key()].push_back(spray);
    }
  }

  std::vector<int> all;
  Json& contents = ModelTable(tables, "DefaultCharacterContent");
  for (const auto& [category, ids] : owned) {
    // The table is shared by all characters, so its row numbers run on from one to the next.
    contents.push_back({{"ID", contents.size() + 1},
                        {"Character_ID", id},
                        {"Category", category},
                        {"Item_IDs", Ranges(ids)}});
    all.insert(all.end(), ids.begin(), ids.end());
  }
  // Sorted so that runs from different categories can join: 1-3 and 4-5 become 1-5.
  std::ranges::sort(all);
  ModelTable(tables, "Characters")
      .push_back({{"ID", id},
                  {"Name", character.at("name")},
                  {"Bio", character.at("bio")},
                  {"Hobbies", character.at("hobbies")},
                  {"Club_ID", id},
                  {"Item_IDs", Ranges(all)}});
  ModelTable(tables, "Clubs")
      .push_back({{"ID", id},
                  {"Title", character.at("club")},
                  {"Description", ""},
                  {"Rarity", ""},
                  {"Icon", ""}});
}

}  // namespace

Tables ModelTables(const Catalogue& catalogue, const std::map<std::string, Pair>& pivots) {
  Tables tables;
  About(catalogue.file.string(), [&] {
    for (const Accessory& accessory : catalogue.accessories)
      AddAccessory(tables, accessory, pivots);
    for (const Json& character : catalogue.json.at("characters"))
      AddCharacter(tables, character, catalogue);
  });
  return tables;
}

}  // namespace bake
