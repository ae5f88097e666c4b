// The shipped sentences, fonts and flags.

#include <set>

#include "engine/data/resources.h"
#include "engine/ui/text/utf8.h"
#include "shell/localization/picker/flag_cube_controller.h"
#include "support/engine_test.h"

namespace KivoCore {
namespace {

using namespace engine;

class SentencesTest : public support::GameTest {
 protected:
  void SetUp() override { LaunchManagers(); }

  static std::map<std::string, std::string> SentencesOf(const std::string& language_key) {
    std::map<std::string, std::string> sentences;
    // The game's folder comes second, so its sentence replaces a core one with the same key. A
    // table that cannot be loaded counts as empty.
    for (const char* folder : {kCoreTextsPath, kGameTextsPath}) {
      const auto data = LocalizationData::Load(folder, language_key).value_or(LocalizationData());
      for (const auto& [key, value] : data.items) sentences[key] = value;
    }
    return sentences;
  }

  /// What a translation must have as often as the English sentence has it.
  static std::vector<ptrdiff_t> Markup(const std::string& sentence) {
    // "Hi {0}~" gives {1, 1}. Only the counts are compared, so a translation may move its markup
    // but not lose or add any.
    return {std::ranges::count(sentence, '{'), std::ranges::count(sentence, '~')};
  }
};

TEST_F(SentencesTest, AllTwelveLanguagesHaveEveryKeyAndCanBeDrawn) {
  const LocalizationManager& manager = *LocalizationManager::instance;
  const auto english = SentencesOf("localizedText_en");
  ASSERT_FALSE(english.empty());
  std::set<std::string> tables;
  for (const SupportedLanguage& language : manager.GetSupportedLanguages()) {
    // Languages may share a table. `insert` reports false for one already seen, so each is tested
    // once, and `tables` ends up holding just those tested.
    if (!language.isLocalaized || !tables.insert(language.languageKey).second) continue;
    SCOPED_TRACE(language.languageKey);
    Text text;
    manager.ChangeFont(text, language.fontType);
    auto sentences = SentencesOf(language.languageKey);
    for (const auto& [key, original] : english) {
      // `[]` adds an empty sentence for a missing key, so a missing and an empty one both fail
      // here.
      EXPECT_NE(sentences[key], "") << key << " is missing";
      EXPECT_EQ(Markup(sentences[key]), Markup(original)) << key;
    }
    // The other direction, for keys that English lacks. The empty sentences added above decode to
    // no characters and pass the drawing check.
    for (const auto& [key, sentence] : sentences) {
      EXPECT_TRUE(english.contains(key)) << key << " has no English sentence";
      for (const char32_t c : Utf8::Decode(sentence)) {
        EXPECT_TRUE(Utf8::IsInvisible(c) || text.font.CanDraw(c))
            << key << " has " << Utf8::Encode({&c, 1});
      }
    }
  }
  EXPECT_EQ(tables.size(), 12);
  // Catches a file that no language names: a thirteenth one would leave `tables` at 12 but fail
  // here.
  EXPECT_EQ(Resources::List("text", kCoreTextsPath).size(), 12) << "a language's code is misspelt";
}

TEST_F(SentencesTest, EveryKeyThatContentNamesExists) {
  const auto english = SentencesOf("localizedText_en");
  int keys = 0;
  const auto check = [&](const std::string& file, const SceneObject& top) {
    // Texts in hidden parts count too, as they may be shown later.
    for (const auto& text : top.GetAllBelow<LocalizedText>(SceneObject::Search::AlsoInactive)) {
      if (text->key.empty()) continue;
      ++keys;
      EXPECT_TRUE(english.contains(text->key)) << file << " names " << text->key;
    }
  };
  for (const std::string& name : Resources::List("scenes", "")) check(name, *Scenes::Build(name));
  for (const std::string& name : Resources::List("templates", "")) {
    // The hair cuts hold no text, and are large.
    if (!name.starts_with("model/")) check(name, *Template::Load(name).Build());
  }
  // Without this the test would also pass if no text were found at all.
  EXPECT_GT(keys, 0);
}

TEST_F(SentencesTest, TheLanguageTableIsSoundAndHasItsPictures) {
  // Both sets span all countries, so a title or code that two of them share fails at its second
  // insert.
  std::set<std::string> titles, codes;
  for (const auto& [country, languages] : LocalizationManager::instance->GetSupportedCountries()) {
    SCOPED_TRACE(country.title);
    EXPECT_TRUE(titles.insert(country.title).second);
    for (const std::string& code : country.CountryCode) EXPECT_TRUE(codes.insert(code).second);
    EXPECT_TRUE(FlagCubeController::FlagOf(country));
    for (const SupportedLanguage& language : languages) {
      EXPECT_TRUE(Sprite::Load(FlagCubeController::FLAGS_RESOURCES_PATH + language.textAssetName));
    }
  }
}

}  // namespace
}  // namespace KivoCore
