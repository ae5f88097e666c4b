#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/codecs.h"

namespace KivoCore {

/// The folders, among the text resources, of the framework's tables and of the game's.
inline constexpr const char* kCoreTextsPath = "KivoCore/Localization";
inline constexpr const char* kGameTextsPath = "Localization";

struct LocalizationItem {
  void Describe(engine::Fields& fields);

  std::string key, value;
};

/// One language's sentences, as a text resource holds them.
struct LocalizationData {
  /// None when the resource is missing. A damaged one is logged, and has no items.
  static std::optional<LocalizationData> Load(const std::string& folder,
                                              const std::string& languageKey);
  void Describe(engine::Fields& fields) { fields.Add("items", items); }

  std::vector<LocalizationItem> items;
};

}  // namespace KivoCore
