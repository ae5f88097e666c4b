/*
 * Finds the device's language and country codes, by a separate path for the editor, iOS and
 * Android. The answer is cached until `OnGameResume` drops it, so the next call sees a setting
 * that was changed meanwhile. Each path has a fallback for codes that are empty.
 */
#include "shell/localization/localization_info.h"

#include <optional>

#include "core/native/ios_kivo_api.h"
#include "core/utils/loading.h"
#include "core/utils/platform.h"
#include "device/device.h"

namespace KivoCore::LocalizationInfo {
namespace {

constexpr const char* kEditorLanguageKey = "Editor_KivoCore_Localization_LanguageCode";
constexpr const char* kEditorCountryKey = "Editor_KivoCore_Localization_CountryCode";

/// Android still spells these the old way.
constexpr std::pair<std::string_view, std::string_view> kRenamedLanguages[] = {
    {"iw", "he"}, {"ji", "yi"}, {"in", "id"}};

std::optional<Codes> g_cached;

device::Locale DeviceLocale() { return device::Current().system->CurrentLocale(); }

/// The two Chinese scripts have no code of their own, and count as English.
std::string GetLanguageCodeFromSystemLanguage() {
  const std::string_view code = device::CodeOf(DeviceLocale().Language());
  return std::string(code.empty() ? "en" : code);
}

Codes OrFallback(Codes codes) {
  // The pair is replaced as a whole: "fr" without a country gives the system's language code and
  // "US", not "fr" and "US".
  if (!codes.languageCode.empty() && !codes.countryCode.empty()) return codes;
  return {GetLanguageCodeFromSystemLanguage(), "US"};
}

Codes InEditor() {
  return OrFallback(
      {engine::Prefs::GetText(kEditorLanguageKey), engine::Prefs::GetText(kEditorCountryKey)});
}

Codes OnIOS() {
  const std::string culture = IOSKivoAPI::GetCultureInfo();
  if (!culture.empty()) {
    // "ca-ES-valencia" gives "ca" and "ES"; what follows a second dash is dropped. Without a dash
    // the language is the whole text and the country is empty, which counts as a failure below.
    const size_t dash = culture.find('-');
    const std::string language = culture.substr(0, dash);
    const std::string rest = dash == std::string::npos ? "" : culture.substr(dash + 1);
    const std::string country = rest.substr(0, rest.find('-'));
    const bool has_language = !Utils::Trimmed(language).empty();
    if (has_language && !Utils::Trimmed(country).empty()) return {language, country};
    Utils::SystemLogError(fmt::format(
        "Failed to create CultureInfo from cultureInfoString[{}] Exception:{} IsNullOrWhiteSpace!",
        culture, has_language ? "countryCode" : "languageCode"));
  }
  // Reached with an empty culture too, which is not logged as an error.
  return {GetLanguageCodeFromSystemLanguage(), IOSKivoAPI::GetCountryCode()};
}

Codes OnAndroid() {
  auto [language, country] = DeviceLocale();
  for (const auto& [old_code, code] : kRenamedLanguages) {
    // "iw" becomes "he". No new code is also an old one in the list, so at most one entry applies.
    if (language == old_code) language = code;
  }
  return OrFallback({language, country});
}

Codes GetLanguageCodeAndCountryCodeInternal() {
  // Asked first, so that the editor uses its stored codes whatever platform it is set to.
  if (Utils::IsEditor()) return InEditor();
  return Utils::IsIOS() ? OnIOS() : OnAndroid();
}

}  // namespace

Codes GetLanguageCodeAndCountryCode() {
  if (!g_cached) g_cached = GetLanguageCodeAndCountryCodeInternal();
  return *g_cached;
}

void OnGameResume() { g_cached.reset(); }

}  // namespace KivoCore::LocalizationInfo
