#pragma once

#include <map>
#include <string>

#include "engine/ui/text/text.h"
#include "shell/localization/language_table.h"
#include "shell/localization/localization_data.h"

namespace KivoCore {

struct LocalizedSentence {
  /// The sentence with `first` in place of every "{0}".
  std::string Format(std::string_view first) const;

  std::string sentence;
  FontType fontType = FontType::English;
};

/// Decides which language the app speaks, and holds its sentences from its first frame on. Nothing
/// hears of a change: the picker loads the scene again.
class LocalizationManager : public engine::Component {
 public:
  struct Choice {
    Country country;
    SupportedLanguage language;
  };

  static inline engine::Ref<LocalizationManager> instance;
  /// Of the current language; false while there is no manager.
  static bool IsRightToLeft() { return instance && instance->currentLanguage.isRTL; }

  void Describe(engine::Fields& fields) override;
  void InitSettings(const GameLocalizationSettings& settings);

  /// An unknown key is its own sentence.
  LocalizedSentence GetLocalizedSentence(const std::string& key) const;
  const std::map<std::string, LocalizedSentence>& GetLocalizedTextDic() const {
    return localizedText;
  }
  /// A text that is bold or italic keeps its style.
  void ChangeFont(engine::Text& text, FontType type) const;

  /// Stores the choice, and lays its sentences over the default language's.
  void SetLanguage(const Country& country, const SupportedLanguage& language);
  void LoadLocalizedText(const SupportedLanguage& language);

  const Country_SupportedLanguages& GetSupportedCountries() const { return supportedCountries; }
  SupportedLanguages GetSupportedLanguages() const;
  SupportedLanguages FindLaungaugesBySystem(SystemLanguage language) const;
  /// That language in the device's country, or in the first when that isn't listed. These two give
  /// the default when the country has no such language that is localized.
  Choice FindLanguage(SystemLanguage language) const;
  Choice GetSupportedLanguage(const std::string& countryTitle, SystemLanguage language) const;
  /// The device's; "US" when it has none.
  static std::string GetCountryCode();

  /// For developers: each logs, for every table in the folder, its repeated keys and those that it
  /// lacks of any other table's, or of the English one's.
  void ValidateLanguages(const std::string& path) const { Validate(path, false); }
  void ValidateEnglish(const std::string& path) const { Validate(path, true); }
  void ValidateCoreLanguages() const { ValidateLanguages(kCoreTextsPath); }
  void ValidateCoreEnglish() const { ValidateEnglish(kCoreTextsPath); }
  void ValidateGameLanguages() const { ValidateLanguages(kGameTextsPath); }
  void ValidateGameEnglish() const { ValidateEnglish(kGameTextsPath); }

  /// Only `SetLanguage` changes them.
  Country currentCountry;
  SupportedLanguage currentLanguage;
  /// This game never fills it.
  const std::vector<engine::Font> Fonts;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  /// Null when the settings name none.
  const LocalizationFont* GetLocalizationFont(FontType type) const;
  void Validate(const std::string& path, bool against_english) const;

  Country_SupportedLanguages supportedCountries;
  Country projectDefaultCountry;
  SupportedLanguage projectDefaultLanguage;
  std::vector<LocalizationFont> localizationFonts;
  std::map<std::string, LocalizedSentence> localizedText;
};

}  // namespace KivoCore
