/*
 * Chooses the app's country and language and serves its sentences and fonts. `OnCreate` picks the
 * stored choice, or one that suits the device, and the first frame passes it to `SetLanguage`,
 * which stores it and loads the texts. Tables are laid over one another in a single map, so the
 * order of loading decides which sentence wins. Lookups fall back to the key itself and to the
 * default language's font.
 */
#include "shell/localization/localization_manager.h"

#include <algorithm>

#include "core/utils/platform.h"
#include "core/utils/system_log.h"
#include "device/device.h"
#include "engine/data/prefs.h"

namespace KivoCore {

using namespace engine;

namespace {

const ComponentType<LocalizationManager> kType;

constexpr const char* kCountryKey = "kivocore_country";
constexpr const char* kLanguageKey = "kivocore_language";

}  // namespace

std::string LocalizedSentence::Format(std::string_view first) const {
  constexpr std::string_view kPlaceholder = "{0}";
  std::string text = sentence;
  // Goes on after the inserted text, so a "{0}" within `first` is left as it is and can't make the
  // loop endless. "{0} of {0}" with "5" gives "5 of 5".
  for (size_t at = 0; (at = text.find(kPlaceholder, at)) != std::string::npos; at += first.size()) {
    text.replace(at, kPlaceholder.size(), first);
  }
  return text;
}

void LocalizationManager::Describe(Fields& fields) {
  fields.Add("supportedCountries", supportedCountries);
}

void LocalizationManager::OnCreate() {
  if (!ClaimInstance(instance, *this)) return;
  // Set before the choice below, which falls back to them. `at` throws if there is no country or
  // if the first has no language.
  projectDefaultCountry = supportedCountries.at(0).country;
  projectDefaultLanguage = supportedCountries.at(0).supportedLanguages.at(0);

  const std::string title = Prefs::GetText(kCountryKey);
  const int stored = Prefs::GetInt(kLanguageKey, static_cast<int>(SystemLanguage::Unknown));
  // An empty title means that nothing has been stored yet, so the device's language decides.
  const Choice choice = title.empty()
                            ? FindLanguage(device::Current().system->CurrentLocale().Language())
                            : GetSupportedLanguage(title, static_cast<SystemLanguage>(stored));
  currentCountry = choice.country;
  currentLanguage = choice.language;
}

// This also stores a choice made from the device, so later starts keep it even if the device's
// language changes.
void LocalizationManager::OnFirstFrame() { SetLanguage(currentCountry, currentLanguage); }

void LocalizationManager::InitSettings(const GameLocalizationSettings& settings) {
  if (const auto& fonts = settings.localizationFontsSettings) {
    localizationFonts = fonts->localizationFonts;
  }
}

std::string LocalizationManager::GetCountryCode() {
  const std::string code = device::Current().system->CurrentLocale().country;
  return code.empty() ? "US" : code;
}

LocalizationManager::Choice LocalizationManager::FindLanguage(SystemLanguage language) const {
  const std::string code = GetCountryCode();
  if (Utils::IsEditor()) Utils::SystemLog("countryCode " + code);
  const auto listed = std::ranges::find_if(supportedCountries, [&](const CountryLanguages& entry) {
    return std::ranges::count(entry.country.CountryCode, code) > 0;
  });
  const bool found = listed != supportedCountries.end();
  // A country that no entry lists is treated as the default one, but the device's language is
  // still looked for there.
  return GetSupportedLanguage((found ? listed->country : projectDefaultCountry).title, language);
}

LocalizationManager::Choice LocalizationManager::GetSupportedLanguage(
    const std::string& countryTitle, SystemLanguage language) const {
  for (const auto& [country, languages] : supportedCountries) {
    if (country != countryTitle) continue;
    const auto found = std::ranges::find(languages, language, &SupportedLanguage::systemLanguage);
    // Both the country and a localized language must match. Otherwise the default pair is returned
    // whole, so a known country with an unsupported language is not kept.
    if (found != languages.end() && found->isLocalaized) return {country, *found};
  }
  return {projectDefaultCountry, projectDefaultLanguage};
}

SupportedLanguages LocalizationManager::GetSupportedLanguages() const {
  // A language listed under two countries appears twice, in the order of the countries.
  SupportedLanguages all;
  for (const CountryLanguages& entry : supportedCountries) {
    std::ranges::copy(entry.supportedLanguages, std::back_inserter(all));
  }
  return all;
}

SupportedLanguages LocalizationManager::FindLaungaugesBySystem(SystemLanguage language) const {
  SupportedLanguages found = GetSupportedLanguages();
  std::erase_if(found, [&](const auto& other) { return other.systemLanguage != language; });
  return found;
}

void LocalizationManager::SetLanguage(const Country& country, const SupportedLanguage& language) {
  Prefs::SetText(kCountryKey, country.title);
  Prefs::SetInt(kLanguageKey, static_cast<int>(language.systemLanguage));
  Prefs::Save();
  currentCountry = country;
  currentLanguage = language;
  // The default language goes first and the chosen one over it, so a sentence that lacks a
  // translation shows in the default language.
  LoadLocalizedText(projectDefaultLanguage);
  LoadLocalizedText(currentLanguage);
}

void LocalizationManager::LoadLocalizedText(const SupportedLanguage& language) {
  // The game's folder comes second, so its sentence replaces the framework's under the same key.
  // Within one table the last of two equal keys wins.
  for (const char* folder : {kCoreTextsPath, kGameTextsPath}) {
    const auto data = LocalizationData::Load(folder, language.languageKey);
    if (!data) continue;
    // The font type is kept with each sentence, since one left over from the default language
    // needs that language's font.
    for (const auto& [key, value] : data->items) localizedText[key] = {value, language.fontType};
  }
}

LocalizedSentence LocalizationManager::GetLocalizedSentence(const std::string& key) const {
  const auto found = localizedText.find(key);
  // An unknown key is shown as its own text, which makes a gap visible on screen.
  if (found == localizedText.end()) return {key, projectDefaultLanguage.fontType};
  return found->second;
}

const LocalizationFont* LocalizationManager::GetLocalizationFont(FontType type) const {
  const auto font = std::ranges::find(localizationFonts, type, &LocalizationFont::key);
  // Points into `localizationFonts`, so it must not be kept beyond a change of that list.
  return font == localizationFonts.end() ? nullptr : &*font;
}

void LocalizationManager::ChangeFont(Text& text, FontType type) const {
  const LocalizationFont* font = GetLocalizationFont(type);
  if (!font) return;
  text.font = font->defaultFont;
  // A style set on the text itself, such as bold, is kept; just a normal one takes the font's
  // default.
  if (text.style == FontStyle::Normal) text.style = font->defaultFontStyle;
}

}  // namespace KivoCore
