#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

/// The read-only description of the game's content.
namespace KivoMG2::Main::StaticModel {

/// Item ids, each once, in the order in which the model lists them.
class ItemSet {
 public:
  ItemSet() = default;
  explicit ItemSet(const std::vector<int>& ids);

  const std::vector<int>& Items() const { return _items; }
  bool HasItem(int id) const { return std::ranges::find(_items, id) != _items.end(); }

 private:
  std::vector<int> _items;
};

struct Character : ItemSet {
  int id = 0;
  std::string name, bio, hobbies;
  int clubId = 0;
};

struct Item {
  int id = 0;
  std::string title, description;
  int valueId = 0;
  std::string assetName, thumbName;
  /// The name of the file that listed it.
  std::string category;
};

struct Club {
  int id = 0;
  std::string title, description, rarity, icon;
};

struct DefaultCharacterContent : ItemSet {
  int id = 0;
  int characterId = 0;
  std::string category;
};

/// Where an item's thumbnail belongs among the five slots of a page.
struct GamePlayItemPosition {
  enum class Type { Left, Center, Right };
  int itemId = 0;
  Type type = Type::Left;
};

template <class Record>
using Table = std::map<int, Record>;

/// Empty until `Init`.
class Manager {
 public:
  static void Init(Table<Character> characters, Table<Item> items, Table<Club> clubs,
                   Table<DefaultCharacterContent> defaultCharacterContents,
                   Table<GamePlayItemPosition> gamePlayItemPositions);

  static const Table<Character>& Characters() { return _characters; }
  static const Table<Item>& Items() { return _items; }
  static const Table<Club>& Clubs() { return _clubs; }
  static const auto& DefaultCharacterContents() { return _defaultCharacterContents; }
  /// By item id.
  static const auto& GamePlayItemPositions() { return _gamePlayItemPositions; }

 private:
  static inline Table<Character> _characters;
  static inline Table<Item> _items;
  static inline Table<Club> _clubs;
  static inline Table<DefaultCharacterContent> _defaultCharacterContents;
  static inline Table<GamePlayItemPosition> _gamePlayItemPositions;
};

}  // namespace KivoMG2::Main::StaticModel

namespace Model = KivoMG2::Main::StaticModel;

/// What `Model::Item::category` holds.
namespace Game::Constants::Categories {
inline constexpr std::string_view Necklaces = "Necklaces", Earrings = "Earrings", Pins = "Pins",
                                  Hats = "Hats", Glasses = "Glasses", Shirts = "Shirts",
                                  SpraysSolid = "SpraysSolid", SpraysGradient = "SpraysGradient";
}
