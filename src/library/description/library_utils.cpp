/*
 * Orders game ids by a list of sort types, and reads such lists from text. Each sort type becomes
 * one pass over the ids, with a key from `KeyOf` for each id.
 */
#include "library/description/library_utils.h"

#include <limits>
#include <optional>

#include "core/utils/loading.h"
#include "engine/base/random.h"
#include "library/data/library_data_manager.h"

namespace KivoCore::Library::LibraryUtils {
namespace {

constexpr int kLast = std::numeric_limits<int>::max();

bool IsGameInstalled(int gameId) { return LibraryDataManager::Instance->IsGameInstalled(gameId); }

// The smaller key comes first. With ids 5, 7, 9 and only 7 installed, Installed gives the keys 1,
// 0, 1 and so the order 7, 5, 9. The random variants draw keys for one group and give the other
// `kLast`, which sends it to the end in its present order.
int KeyOf(int gameId, SortType type) {
  const auto draw = [] { return engine::Random::Int(0, kLast); };
  switch (type) {
    case SortType::Installed:
      return IsGameInstalled(gameId) ? 0 : 1;
    case SortType::Uninstalled:
      return IsGameInstalled(gameId) ? 1 : 0;
    case SortType::InstalledRandom:
      return IsGameInstalled(gameId) ? draw() : kLast;
    case SortType::UninstalledRandom:
      return IsGameInstalled(gameId) ? kLast : draw();
    default:
      return draw();
  }
}

}  // namespace

std::vector<int> SortGameIds(std::vector<int> gameIds, const std::vector<SortType>& sortByTypes) {
  // Each pass keeps the order of equals, so the type that is applied last decides first.
  for (auto type = sortByTypes.rbegin(); type != sortByTypes.rend(); ++type) {
    // Relies on the order of the enum: a new type must stand between these two to be applied, and
    // needs its own case in `KeyOf`, or it sorts at random.
    if (*type < SortType::Random || *type > SortType::UninstalledRandom) {
      LogNoCase("sortType", *type);
    } else {
      OrderBy(gameIds, [&](int gameId) { return KeyOf(gameId, *type); });
    }
  }
  return gameIds;
}

std::vector<SortType> ParseSortTypes(const std::vector<std::string>& stringSortTypes) {
  std::vector<SortType> types;
  for (const std::string& name : stringSortTypes) {
    const SortType type = Utils::GetEnumFromString(name, SortType::None);
    if (type != SortType::None) types.push_back(type);
  }
  return types;
}

}  // namespace KivoCore::Library::LibraryUtils
