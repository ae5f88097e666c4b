/*
 * Reads and writes the play choices through `Prefs`. Numbers are checked against a range when they
 * are read, and the list of ids is kept as JSON text.
 */
#include "salon_play/stored_choices.h"

#include "engine/data/prefs.h"
#include "salon_model/play_scene.h"

using namespace engine;

namespace Game::StoredChoices {
namespace {

constexpr const char* kCharacterKey = "character_id";
constexpr const char* kNewItemsKey = "new_item_ids";
constexpr const char* kStartCardKey = "SelectSceneButtonIndexToFocusOn";

int IntWithin(const char* key, int first, int last) {
  // A missing entry yields `first`, which passes the check and is not logged.
  const int value = Prefs::GetInt(key, first);
  if (value >= first && value <= last) return value;
  Log::Error(
      fmt::format("The stored [{}] is out of range: [{}] counts as [{}]", key, value, first));
  return first;
}

}  // namespace

int CharacterId() {
  // An id outside Malibu to Panda counts as Malibu.
  return IntWithin(kCharacterKey, static_cast<int>(GameTheme::Malibu),
                   static_cast<int>(GameTheme::Panda));
}

void SetCharacterId(int id) { Prefs::SetInt(kCharacterKey, id); }

std::vector<int> NewItemIds() {
  try {
    // The default text parses to an empty list, so a missing entry is no error.
    return FromJsonText<std::vector<int>>(Prefs::GetText(kNewItemsKey, "[]"));
  } catch (const DataError& error) {
    Log::Error(fmt::format("The stored [{}] counts as empty: {}", kNewItemsKey, error.what()));
    return {};
  }
}

void SetNewItemIds(const std::vector<int>& ids) { Prefs::SetText(kNewItemsKey, ToJsonText(ids)); }

int TakeStartCard(int card_count) {
  const int card = IntWithin(kStartCardKey, 0, card_count - 1);
  // Wraps round after the last card: with 4 cards, a stored 3 is returned and 0 is stored. The
  // count must be above 0.
  Prefs::SetInt(kStartCardKey, (card + 1) % card_count);
  return card;
}

}  // namespace Game::StoredChoices
