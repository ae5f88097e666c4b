#pragma once

#include <fmt/ranges.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/utils/loading.h"
#include "engine/scene/routine.h"

namespace KivoMG2::Utils {

/// Appends "[1,2]", or nothing for an empty set.
template <class Element>
void FillStringBuilderWithInts(std::string& stringBuilder, const std::set<Element>& hashSet) {
  if (!hashSet.empty()) stringBuilder += fmt::format("[{}]", fmt::join(hashSet, ","));
}

template <class Record>
bool TryLoadFromPrefs(const std::string& key, std::optional<Record>& loadedObject) {
  loadedObject = KivoCore::Utils::TryLoadSerializableClassFromPrefs<Record>(key);
  return loadedObject.has_value();
}

/// Asks the web server that the setting `timeServer` names for its date, and hands it to `assign`
/// as milliseconds since 1970. A failure is logged.
engine::Routine GetServerTime(std::function<void(int64_t)> assign);

}  // namespace KivoMG2::Utils
