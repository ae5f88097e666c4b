/*
 * Removes repeats from id lists and installs the parsed tables in the static `Manager`.
 */
#include "salon_model/model/records.h"

#include <unordered_set>

namespace KivoMG2::Main::StaticModel {

ItemSet::ItemSet(const std::vector<int>& ids) {
  std::unordered_set<int> seen;
  // The set only answers whether an id was seen; the vector keeps the order, so 3, 1, 3 becomes 3,
  // 1.
  for (const int id : ids) {
    if (seen.insert(id).second) _items.push_back(id);
  }
}

// Each table is replaced whole, never merged.
void Manager::Init(Table<Character> characters, Table<Item> items, Table<Club> clubs,
                   Table<DefaultCharacterContent> defaultCharacterContents,
                   Table<GamePlayItemPosition> gamePlayItemPositions) {
  _characters = std::move(characters);
  _items = std::move(items);
  _clubs = std::move(clubs);
  _defaultCharacterContents = std::move(defaultCharacterContents);
  _gamePlayItemPositions = std::move(gamePlayItemPositions);
}

}  // namespace KivoMG2::Main::StaticModel
