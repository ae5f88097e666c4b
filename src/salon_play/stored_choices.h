#pragma once

#include <string>
#include <vector>

/// What the play scenes keep in the preferences. An entry that makes no sense is logged, and counts
/// as if it were not there.
namespace Game::StoredChoices {

int CharacterId();
void SetCharacterId(int id);

std::vector<int> NewItemIds();
void SetNewItemIds(const std::vector<int>& ids);

/// The card that the selection opens on. Each call moves on to the next.
int TakeStartCard(int card_count);

}  // namespace Game::StoredChoices
