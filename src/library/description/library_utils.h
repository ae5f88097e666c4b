#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/settings_manager.h"
#include "core/utils/system_log.h"

namespace KivoCore::Library {

enum class SortType { None, Random, Installed, Uninstalled, InstalledRandom, UninstalledRandom };

namespace LibraryUtils {
/// The first type decides first; ids that are equal in all keep their order.
std::vector<int> SortGameIds(std::vector<int> gameIds, const std::vector<SortType>& sortByTypes);
/// Leaves out what names no type.
std::vector<SortType> ParseSortTypes(const std::vector<std::string>& stringSortTypes);
}  // namespace LibraryUtils

inline const GameSettings& ThisGame() { return SettingsManager::instance->MainSettings(); }

template <class Enum>
void LogNoCase(std::string_view what, Enum value) {
  Utils::SystemLogError(fmt::format("No case found for {}[{}]", what, engine::EnumName(value)));
}

/// Orders by a key that is taken once for each item. Items of equal keys keep their order.
template <class Item, class KeyOf>
void OrderBy(std::vector<Item>& items, KeyOf keyOf) {
  std::vector<std::pair<decltype(keyOf(items[0])), size_t>> keys;
  keys.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(keyOf(items[i]), i);
  std::ranges::sort(keys);
  std::vector<Item> ordered;
  ordered.reserve(items.size());
  for (const auto& [key, index] : keys) ordered.push_back(std::move(items[index]));
  items = std::move(ordered);
}

inline bool Contains(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace KivoCore::Library
