#pragma once

#include <string>
#include <string_view>

namespace device {

/// The numbers are stored in the preferences.
enum class SystemLanguage {
  // clang-format off
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
  Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
  // clang-format on
};

/// The two-letter code of a language up to `Vietnamese`; empty for the rest.
std::string_view CodeOf(SystemLanguage language);

struct Locale {
  /// In lower case and as the device spells it, so Hebrew may be "iw". Empty when it has none.
  std::string language;
  /// In upper case. Empty when the device has none.
  std::string country;

  /// From "en-US", "zh-Hant-TW", "pt_BR.UTF-8" and the like.
  static Locale Parse(std::string_view text);

  SystemLanguage Language() const;
  /// "en-US", or "en" without a country.
  std::string Name() const;
};

}  // namespace device
