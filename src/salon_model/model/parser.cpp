/*
 * Reads the game's static tables from JSON text resources and passes them to Manager::Init in one
 * call. Each stored struct mirrors a record's fields, and its getter converts it to the model's
 * type. ParseArrayClass does the reading and keys the records by ID; ParseTable wraps it for
 * tables that come from a single resource, while the items are gathered from several. The manager
 * component at the end sets it off when it is created.
 */
#include "salon_model/model/parser.h"

#include "core/utils/loading.h"
#include "engine/data/resources.h"
#include "salon_model/model/serialization_utils.h"

using namespace engine;

namespace KivoMG2 {
namespace Main::StaticModel::Serialization {
namespace {

namespace Paths = Constants::Resources::Game::Main;
using KivoMG2::Serialization::Utils::CreateIntListFromRangesString;

struct SerializableCharacter {
  void Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("Name", Name);
    fields.Add("Bio", Bio);
    fields.Add("Hobbies", Hobbies);
    fields.Add("Club_ID", Club_ID);
    fields.Add("Item_IDs", Item_IDs);
  }
  Character GetCharacter() const {
    // The values go by position, and ID and Club_ID are both numbers, so exchanging them would
    // still compile. The same holds for neighbouring texts here and in the getters below.
    return {ItemSet(CreateIntListFromRangesString(Item_IDs)), ID, Name, Bio, Hobbies, Club_ID};
  }

  int ID = 0, Club_ID = 0;
  std::string Name, Bio, Hobbies, Item_IDs;
};

struct SerializableItem {
  void Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("Title", Title);
    fields.Add("Description", Description);
    fields.Add("Value_ID", Value_ID);
    fields.Add("Asset", Asset);
    fields.Add("Thumb", Thumb);
  }
  // The category is not part of the record; ParseItems derives it from the resource's path.
  Item GetItem(const std::string& category) const {
    return {ID, Title, Description, Value_ID, Asset, Thumb, category};
  }

  int ID = 0, Value_ID = 0;
  std::string Title, Description, Asset, Thumb;
};

struct SerializableClub {
  void Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("Title", Title);
    fields.Add("Description", Description);
    fields.Add("Rarity", Rarity);
    fields.Add("Icon", Icon);
  }
  Club GetClub() const { return {ID, Title, Description, Rarity, Icon}; }

  int ID = 0;
  std::string Title, Description, Rarity, Icon;
};

// Keyed by its own ID and not by Character_ID, so one character can have several of these, such as
// one for each category.
struct SerializableDefaultCharacterContent {
  void Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("Character_ID", Character_ID);
    fields.Add("Category", Category);
    fields.Add("Item_IDs", Item_IDs);
  }
  DefaultCharacterContent GetDefaultCharacterContent() const {
    return {ItemSet(CreateIntListFromRangesString(Item_IDs)), ID, Character_ID, Category};
  }

  int ID = 0, Character_ID = 0;
  std::string Category, Item_IDs;
};

struct SerializableGamePlayItemPosition {
  void Describe(Fields& fields) {
    // Stored as Item_ID but held as ID, the member that ParseArrayClass uses as the key for every
    // kind of record.
    fields.Add("Item_ID", ID);
    fields.Add("Position", Position);
  }
  GamePlayItemPosition GetGamePlayItemPosition() const {
    const auto type = EnumFromName<GamePlayItemPosition::Type>(Position);
    // Comparing the name back admits only the exact spelling, whatever else the lookup may accept.
    if (type && EnumName(*type) == Position) return {ID, *type};
    Log::Error("Failed to parse GamePlayItemPosition.Type from Position[" + Position + "]");
    // The record is kept, with the type left at its default, so one bad position doesn't stop the
    // load.
    return {ID};
  }

  int ID = 0;
  std::string Position;
};

/// Adds the records of one resource, which is a JSON list, to the table.
template <class Stored, class Record, class Convert>
void ParseArrayClass(const std::string& path, Table<Record>& table, Convert convert) {
  const auto text = KivoCore::Utils::LoadFromResources<KivoCore::TextAsset>(path);
  // Without the resource the table stays as it was, and no error is thrown from here.
  if (!text) return;
  try {
    for (const Stored& stored : FromJsonText<std::vector<Stored>>(text.text)) {
      // std::invoke lets convert be either a getter's member pointer or a lambda. The items of all
      // categories share one table, so an id must be unique across their resources too.
      if (!table.emplace(stored.ID, std::invoke(convert, stored)).second) {
        throw DataError(fmt::format("the id {} is there twice", stored.ID));
      }
    }
  } catch (const DataError& error) {
    // Thrown again with the path in front, since the inner message doesn't tell which resource it
    // came from.
    throw DataError(fmt::format("{}: {}", path, error.what()));
  }
}

// Both types are deduced from the getter's pointer, so callers name only the path and the getter.
template <class Stored, class Record>
Table<Record> ParseTable(const std::string& path, Record (Stored::*convert)() const) {
  Table<Record> table;
  ParseArrayClass<Stored>(path, table, convert);
  return table;
}

}  // namespace

void Parser::Parse() {
  auto characters = ParseCharacters();
  auto items = ParseItems();
  auto clubs = ParseClub();
  auto contents = ParseDefaultCharacterContents();
  // Every table is parsed before Init is entered, so a DataError from any of them leaves the
  // manager without a partial set.
  Manager::Init(std::move(characters), std::move(items), std::move(clubs), std::move(contents),
                ParseGamePlayItemPositions());
}

Table<Character> Parser::ParseCharacters() {
  return ParseTable(Paths::CHARACTERS, &SerializableCharacter::GetCharacter);
}

Table<Item> Parser::ParseItems() {
  Table<Item> items;
  for (const std::string& path : Resources::List("text", Paths::ITEMS)) {
    // The text after the last slash: "a/b/Hats" gives "Hats". Without a slash rfind returns npos,
    // npos + 1 wraps to 0, and the whole path is used.
    const std::string category = path.substr(path.rfind('/') + 1);
    ParseArrayClass<SerializableItem>(path, items,
                                      [&](const auto& item) { return item.GetItem(category); });
  }
  return items;
}

Table<Club> Parser::ParseClub() { return ParseTable(Paths::CLUBS, &SerializableClub::GetClub); }

Table<DefaultCharacterContent> Parser::ParseDefaultCharacterContents() {
  return ParseTable(Paths::DEFAULT_CHARACTER_CONTENTS,
                    &SerializableDefaultCharacterContent::GetDefaultCharacterContent);
}

Table<GamePlayItemPosition> Parser::ParseGamePlayItemPositions() {
  return ParseTable(Paths::GAMEPLAY_ITEMS_POSITIONS,
                    &SerializableGamePlayItemPosition::GetGamePlayItemPosition);
}

}  // namespace Main::StaticModel::Serialization

namespace {
const ComponentType<KivoMG2Manager> kType;
}

void KivoMG2Manager::OnCreate() {
  // Parses only if this component claimed the instance, so one that fails to claim it doesn't load
  // the tables again.
  if (ClaimInstance(Instance, *this)) Main::StaticModel::Serialization::Parser::Parse();
}

}  // namespace KivoMG2
