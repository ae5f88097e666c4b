#pragma once

#include <string>

/// The device's own language and country, for the server; not what was chosen in the app.
namespace KivoCore::LocalizationInfo {

struct Codes {
  /// "en" and "US".
  std::string languageCode, countryCode;
};

/// Never fails. The answer is kept until the next resume.
Codes GetLanguageCodeAndCountryCode();
void OnGameResume();

}  // namespace KivoCore::LocalizationInfo
