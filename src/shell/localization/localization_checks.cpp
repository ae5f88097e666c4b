/*
 * Checks the text tables of one folder and logs a report for each. `Validate` first loads every
 * distinct table and gathers the expected keys, then compares each table with them. The two passes
 * are needed because the expected set is complete only after the last table is loaded.
 */
#include <set>

#include "core/utils/system_log.h"
#include "shell/localization/localization_manager.h"

namespace KivoCore {
namespace {

constexpr std::string_view kEnglishKey = "localizedText_en";

struct TableKeys {
  std::string name;
  size_t entries = 0;
  std::set<std::string> keys;
  std::vector<std::string> repeated;
};

TableKeys KeysOf(const std::string& name, const LocalizationData& data) {
  TableKeys table{name, data.items.size()};
  for (const LocalizationItem& item : data.items) {
    // `insert` refuses a known key. The keys a, b, a give three entries and one repeat.
    if (!table.keys.insert(item.key).second) table.repeated.push_back(item.key);
  }
  return table;
}

/// Without the last character, which is the heading's when there are no keys.
std::string Listed(std::string heading, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) heading += " " + key + ",";
  // The heading must not be empty, or there would be nothing to remove without keys. With a and b
  // the list ends in " a, b".
  heading.pop_back();
  return heading;
}

std::string Report(const TableKeys& table, const std::set<std::string>& expected) {
  std::vector<std::string> missing;
  // Needs both ranges sorted, which `std::set` ensures.
  std::ranges::set_difference(expected, table.keys, std::back_inserter(missing));
  const std::string heading =
      fmt::format("File {} has {} entries ({} duplicates), {} missing:\n", table.name,
                  table.entries, table.repeated.size(), missing.size());
  return Listed(heading, missing) + Listed("\n\nDUPLICATES = ", table.repeated) + "\n";
}

}  // namespace

void LocalizationManager::Validate(const std::string& path, bool against_english) const {
  std::vector<TableKeys> tables;
  std::set<std::string> seen, expected;
  for (const SupportedLanguage& language : GetSupportedLanguages()) {
    const std::string& name = language.languageKey;
    // Several countries may share a language, whose table is checked once. An entry that is not
    // localized is skipped before its name is noted, so it can't hide a later one.
    if (!language.isLocalaized || !seen.insert(name).second) continue;
    const auto data = LocalizationData::Load(path, name);
    if (!data) {
      Utils::SystemLogError("File " + name + " NOT EXIST !!!");
      continue;
    }
    const TableKeys& table = tables.emplace_back(KeysOf(name, *data));
    // Expected are the English keys alone, or else the keys of all tables together, so that a key
    // found in just one is missing from the others.
    if (!against_english || name == kEnglishKey) {
      expected.insert(table.keys.begin(), table.keys.end());
    }
  }
  for (const TableKeys& table : tables) Utils::SystemLog(Report(table, expected));
}

}  // namespace KivoCore
