// The part of `LibraryData` that changes with time: the featured game, and the rows that it fills.

#include <limits>

#include "core/utils/loading.h"
#include "engine/base/clock.h"
#include "library/data/library_data_manager.h"
#include "library/description/library_data.h"

namespace KivoCore::Library {
namespace {

constexpr int64_t kDefaultRotationSeconds = 1800;
constexpr size_t kRowLength = 10;
/// Without candidates, so many of the related games take turns.
constexpr int kReserveLength = 5;

// Shortens but never lengthens: a plain `resize` to ten would pad a shorter list with zeros, which
// would pass for game ids.
void CutTo(std::vector<int>& ids, size_t length) { ids.resize(std::min(ids.size(), length)); }

int64_t Now() { return static_cast<int64_t>(engine::Clock::UnixTime()); }

}  // namespace

int64_t LibraryData::GetFeaturedGameRotationInterval() const {
  const int64_t interval = regularStructure.featured.rotationInterval;
  return interval > 0 ? interval : kDefaultRotationSeconds;
}

bool LibraryData::ShouldRecalculateFeaturedGame() const {
  // The comparison is strict: after a change at 10000, with an interval of 1800, the next step is
  // due from 11801.
  return Utils::GetLongPrefs(FEATURED_GAME_CHANGED_TIME_KEY) <
         Now() - GetFeaturedGameRotationInterval();
}

void LibraryData::RefreshSectionsIfNeeded() {
  if (ShouldRecalculateFeaturedGame()) BuildSections(true, false);
}

const LibraryGame* LibraryData::GetFeaturedGame() {
  RefreshSectionsIfNeeded();
  if (!_featuredGameId) {
    Utils::SystemLogError("Featured game was not assigned!");
    // Keeps this message from repeating until a rebuild resets the choice. The lookup then gives
    // null unless a game has the id 0.
    _featuredGameId = 0;
  }
  return GetGame(*_featuredGameId);
}

void LibraryData::BuildSections(bool refreshOnly, bool ignoreTimers) {
  const bool step = ignoreTimers || ShouldRecalculateFeaturedGame();
  int index = ignoreTimers ? -1 : engine::Prefs::GetInt(FEATURED_GAME_INDEX_KEY, -1);
  if (step && index < std::numeric_limits<int>::max()) ++index;  // The stored one may be anything.
  // Starting over turns -1 into 0. A stored 4 becomes 5 when a step is due, and with five
  // candidates wraps to 0; without a step it stays 4. A refresh leaves the candidates in their
  // present order.
  index = ChooseFeaturedGame(std::max(index, 0), !refreshOnly);
  if (step) {
    engine::Prefs::SetInt(FEATURED_GAME_INDEX_KEY, index);
    Utils::SetLongPrefs(FEATURED_GAME_CHANGED_TIME_KEY, Now());
  }
  FillRelatedRows(index);
  if (refreshOnly) return;

  // A list of nine is replaced as a whole by the fallback, not filled up from it.
  if (top10Games.size() < kRowLength) top10Games = top10GamesFallback;
  CutTo(top10Games, kRowLength);
  FillRows(LibrarySection::Type::Top10, top10Games);
}

int LibraryData::ChooseFeaturedGame(int index, bool sort) {
  // Cleared first, so that when no candidate is left, `FillRelatedRows` sees the gap and picks a
  // related game instead.
  _featuredGameId.reset();
  std::vector<int>& candidates = regularStructure.featured.games;
  if (candidates.empty()) return index;
  const std::vector<int> installed = LibraryDataManager::Instance->GetInstalledGames();
  // Erased from the description itself, so a game that is uninstalled later doesn't become a
  // candidate again until a description is loaded anew.
  std::erase_if(candidates, [&](int id) { return Contains(installed, id); });
  if (candidates.empty()) return index;

  if (sort) {
    candidates = LibraryUtils::SortGameIds(candidates, regularStructure.featured.GetSortTypes());
  }
  index %= static_cast<int>(candidates.size());
  _featuredGameId = candidates[index];
  return index;
}

void LibraryData::FillRelatedRows(int index) {
  if (const auto own = std::ranges::find(relatedGames, ThisGame().gameId);
      own != relatedGames.end()) {
    relatedGames.erase(own);
  }
  if (relatedGames.empty()) return;

  // The sorted copy is cut down below, while `relatedGames` stays whole for the next step.
  std::vector<int> ids = LibraryUtils::SortGameIds(relatedGames, {SortType::Uninstalled});
  if (!_featuredGameId) {
    // Index 7 with twelve ids gives 7 % 5 = 2, the third id; with two ids, 2 % 2 = 0, the first.
    // The chosen game then leaves the row, so it isn't shown twice.
    const auto chosen = ids.begin() + index % kReserveLength % std::ssize(ids);
    _featuredGameId = *chosen;
    ids.erase(chosen);
  }
  FillRows(LibrarySection::Type::RelatedGames, std::move(ids));
}

void LibraryData::FillRows(LibrarySection::Type type, std::vector<int> ids) {
  CutTo(ids, kRowLength);
  for (LibrarySection& section : regularStructure.sections) {
    if (section.GetSectionType() == type) section.games = ids;
  }
}

}  // namespace KivoCore::Library
