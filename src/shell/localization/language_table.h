#pragma once

#include <string>
#include <vector>

#include "core/settings/localization_settings.h"
#include "device/locale.h"

namespace KivoCore {

using device::SystemLanguage;

struct Country {
  void Describe(engine::Fields& fields);
  bool operator==(const Country& other) const { return title == other.title; }
  bool operator==(std::string_view other_title) const { return title == other_title; }

  /// Its identity, and what is stored when it is chosen.
  std::string title;
  std::string flagAssetName;
  /// The device countries for which the first start looks here.
  std::vector<std::string> CountryCode;
};

struct SupportedLanguage {
  void Describe(engine::Fields& fields);

  SystemLanguage systemLanguage = SystemLanguage::Unknown;
  /// The picture of its name.
  std::string textAssetName;
  /// Off, it is listed as coming later and can't be chosen.
  bool isLocalaized = true;
  FontType fontType = FontType::English;
  /// The name of its text resources.
  std::string languageKey;
  bool isRTL = false;
};

using SupportedLanguages = std::vector<SupportedLanguage>;

struct CountryLanguages {
  void Describe(engine::Fields& fields);

  Country country;
  SupportedLanguages supportedLanguages;
};

/// The first language of the first country is the default.
using Country_SupportedLanguages = std::vector<CountryLanguages>;

}  // namespace KivoCore
