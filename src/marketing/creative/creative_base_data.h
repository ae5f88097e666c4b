#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/codecs.h"

namespace KivoCore::Creative {

/// The numbers are stored in a file that other apps read.
enum class CreativeType {
  None,
  CrossPromotion,
  PlayNext,
  RateUs,
  LibraryScene = 6,
  BundleCrossPromotion = 8,
};

/// What all creatives share: their texts in one language, and the conversion periods.
struct CreativeBaseData {
  struct LocalizationText {
    void Describe(engine::Fields& fields);

    std::string key, value;
  };
  struct ConversionPeriod {
    void Describe(engine::Fields& fields);

    std::string creativeType;
    int64_t period = 0;  // seconds
  };

  void Describe(engine::Fields& fields);

  /// A missing text gives the fallback in silence; without one, its key.
  std::string GetLocalizationText(const std::string& key,
                                  const std::optional<std::string>& fallBackText) const;
  /// The seconds within which a launch counts as the result of a tap on such a creative.
  int64_t GetConversionPeriod(CreativeType type) const;

  int creativeVersion = 0;
  /// Opaque; the server compares it with its own.
  std::string dateModified;
  std::optional<std::vector<LocalizationText>> localizationTexts;
  std::string languageCode, requestedLanguageCode;
  std::vector<ConversionPeriod> conversionPeriods;
};

}  // namespace KivoCore::Creative
