/*
 * Describes which font and style a text gets for each kind of script, as plain data for the
 * settings. GameLocalizationSettings is the outer record and holds the list of LocalizationFont
 * entries.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/text/font.h"

namespace KivoCore {

// Numbered from 0 in this order, so Thai is 6; adding in the middle would renumber the rest.
enum class FontType {
  English,
  Hebrew,
  Russian,
  Japanese,
  Chinese_Simplified,
  Chinese_Traditional,
  Thai
};

struct LocalizationFont {
  FontType key = FontType::English;
  engine::Font defaultFont;
  /// For texts that have no style of their own.
  engine::FontStyle defaultFontStyle = engine::FontStyle::Normal;

  void Describe(engine::Fields& fields) {
    fields.Add("key", key);
    fields.Add("defaultFont", defaultFont);
    fields.Add("defaultFontStyle", defaultFontStyle);
  }
};

struct GameLocalizationFontsSettings {
  // A list and not a map, so nothing here keeps two entries from having the same key.
  std::vector<LocalizationFont> localizationFonts;

  void Describe(engine::Fields& fields) { fields.Add("localizationFonts", localizationFonts); }
};

/// Nothing in this game reads it.
struct GameLocalizationMeshFontsSettings {
  std::vector<engine::Font> fonts;

  void Describe(engine::Fields& fields) { fields.Add("fonts", fonts); }
};

struct GameLocalizationSettings {
  // Being optional, it can tell settings that are absent from a list that is empty.
  std::optional<GameLocalizationFontsSettings> localizationFontsSettings;
  GameLocalizationMeshFontsSettings localizationFontsMeshSettings;

  void Describe(engine::Fields& fields) {
    fields.Add("localizationFontsSettings", localizationFontsSettings);
    fields.Add("localizationFontsMeshSettings", localizationFontsMeshSettings);
  }
};

}  // namespace KivoCore
