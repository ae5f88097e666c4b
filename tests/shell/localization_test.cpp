/*
 * Checks how the language and country are chosen, stored and shown, from the first start to a
 * choice made in the picker. At launch they follow the device's locale; Choose and the picker
 * change them, and the texts, layouts and gate follow. Tests that set options do so before
 * LaunchManagers, so that the start already sees them. The last test drives an app through
 * commands instead, since it has to end and start again on the same stored data.
 */
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "engine/ui/layout_groups.h"
#include "shell/localization/localization_info.h"
#include "shell/localization/picker/flag_cube_controller.h"
#include "shell/windows/window_manager.h"
#include "support/driven_app.h"
#include "support/engine_test.h"

namespace KivoCore {
namespace {

using namespace engine;
using testing::ElementsAre;

// Dereferences instance, so it may be called only after LaunchManagers.
LocalizationManager& Manager() { return *LocalizationManager::instance; }

struct FirstStart {
  std::string locale, platform;
  std::string country;
  SystemLanguage language;
  /// What the server is told.
  std::string codes;
};

// GoogleTest finds this by the type of its argument and describes a failing parameter with it
// instead of dumping its bytes.
void PrintTo(const FirstStart& start, std::ostream* out) {
  *out << start.locale << " on " << start.platform;
}

class FirstStartTest : public support::GameTest, public testing::WithParamInterface<FirstStart> {};

TEST_P(FirstStartTest, FollowsTheDevice) {
  options.locale = GetParam().locale;
  options.platform = GetParam().platform;
  LaunchManagers();
  EXPECT_EQ(Prefs::GetText("kivocore_country"), GetParam().country);
  EXPECT_EQ(Prefs::GetInt("kivocore_language"), static_cast<int>(GetParam().language));
  const auto [language, country] = LocalizationInfo::GetLanguageCodeAndCountryCode();
  EXPECT_EQ(language + "-" + country, GetParam().codes);
}

using enum SystemLanguage;
// A locale that can't be chosen, such as ja-DE, gives the USA and English while the codes stay
// ja-DE. A bare de has no country, so its codes are filled up to de-US. iw, the former code for
// Hebrew, is reported as he.
INSTANTIATE_TEST_SUITE_P(Locales, FirstStartTest,
                         testing::Values(FirstStart{"iw-IL", "android", "Israel", Hebrew, "he-IL"},
                                         FirstStart{"fr-CA", "ios", "Canada", French, "fr-CA"},
                                         FirstStart{"zh-HK", "editor", "Taiwan", ChineseTraditional,
                                                    "en-US"},
                                         FirstStart{"ja-DE", "android", "USA", English, "ja-DE"},
                                         FirstStart{"ar-EG", "android", "USA", English, "ar-EG"},
                                         FirstStart{"de", "android", "USA", English, "de-US"}));

class LocalizationTest : public support::GameTest {
 protected:
  static void Choose(const std::string& title, SystemLanguage language) {
    // An unsupported pair quietly becomes the default here, so a mistyped title selects the USA
    // and English.
    const auto choice = Manager().GetSupportedLanguage(title, language);
    Manager().SetLanguage(choice.country, choice.language);
  }
};

TEST_F(LocalizationTest, TablesLieOverOneAnother) {
  AddResource("text/Localization/localizedText_en.json",
              R"({"items": [{"key": "comb", "value": "Comb"}, {"key": "yes", "value": "Yep"}]})");
  AddResource("text/Localization/localizedText_ru.json", R"({"items": [
    {"key": "no", "value": "first"}, {"key": "no", "value": "second"}]})");
  AddResource("text/Localization/localizedText_th.json", "{damaged");
  options.locale = "en-US";
  LaunchManagers();
  const auto told = [](const std::string& key) {
    const LocalizedSentence found = Manager().GetLocalizedSentence(key);
    return found.sentence + " " + EnumName(found.fontType);
  };
  // The game's table lies over the built-in one of the same language, and English comes last. So
  // yes is Да although the game's English has Yep, comb falls through to English and takes its
  // font type, an unknown key stands for itself, and of two equal keys the later wins.
  EXPECT_EQ(told("yes"), "Yep English");
  Choose("Russia", Russian);
  EXPECT_EQ(told("yes"), "Да Russian");
  EXPECT_EQ(told("no"), "second Russian");
  EXPECT_EQ(told("comb"), "Comb English");
  EXPECT_EQ(told("unknown"), "unknown English");

  Choose("Thailand", Thai);
  EXPECT_EQ(told("yes"), "ใช่ Thai");
  EXPECT_THAT(game->TakeErrors(), testing::Contains(testing::HasSubstr("{damaged")));

  // Empties the log before the validation, which holds the game's tables against its English one:
  // the Russian table has only the key no, so comb and yes are missing.
  game->TakeLog();
  Manager().ValidateGameEnglish();
  EXPECT_THAT(game->TakeLog(),
              testing::IsSupersetOf({"File localizedText_de NOT EXIST !!!",
                                     "File localizedText_ru has 2 entries (1 duplicates), 2 "
                                     "missing:\n comb, yes\n\nDUPLICATES =  no\n"}));
  game->TakeErrors();
}

TEST_F(LocalizationTest, AStoredChoiceThatTheTableLacksGivesTheDefault) {
  LaunchManagers();
  // An unknown country, a country without that language, and a pair that isn't offered. The first
  // pair is spelled out because the element type of the list is deduced from it.
  for (const auto& [title, language] :
       {std::pair("Atlantis", German), {"Germany", French}, {"Egypt", Arabic}}) {
    const auto choice = Manager().GetSupportedLanguage(title, language);
    EXPECT_EQ(choice.country.title + " " + choice.language.languageKey, "USA localizedText_en");
  }
}

TEST_F(LocalizationTest, DeviceCodesAreKeptUntilAResume) {
  options.platform = "editor";
  options.locale = "fr-FR";
  LaunchManagers();
  const auto language = [] {
    return LocalizationInfo::GetLanguageCodeAndCountryCode().languageCode;
  };
  Prefs::SetText("Editor_KivoCore_Localization_LanguageCode", "sv");
  EXPECT_EQ(language(), "fr");
  Prefs::SetText("Editor_KivoCore_Localization_CountryCode", "SE");
  // Both stored codes are in place now, yet the answer stays fr until the app has lost and
  // regained the focus.
  EXPECT_EQ(language(), "fr");
  game->Focus(false);
  game->Focus(true);
  game->Wait(0.5);
  EXPECT_EQ(language(), "sv");
}

TEST_F(LocalizationTest, LayoutsAreMirroredInHebrew) {
  options.locale = "he-IL";
  LaunchManagers();
  const SceneObject& all = Spawn(R"({"components": {"FlipLayout": {}}, "children": [
    {"rect": {"anchor": [0, 1], "pivot": [0.25, 0], "position": [40, 5]}, "components": {
      "GridLayout": {"alignment": "UpperLeft"}, "FlipLayout": {}}},
    {"rect": {"position": 40}, "components": {"FlipParams": {"param": {"dontFlip": true}},
       "HorizontalLayout": {"alignment": "LowerLeft"}, "FlipLayout": {}},
     "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]}]})");
  const SceneObject &grid = all.Child(0), &row = all.Child(1);
  // Mirroring turns x into 1 - x: the anchor goes from 0 to 1 and the pivot from 0.25 to 0.75,
  // while the offset of 40 changes its sign. Heights stay as they are. The grid is mirrored
  // through its start corner, so its alignment is left alone.
  EXPECT_EQ(grid.Anchors().min, Vec2(1, 1));
  EXPECT_EQ(grid.Pivot(), Vec2(0.75f, 0));
  EXPECT_EQ(grid.Offset(), Vec2(-40, 5));
  EXPECT_EQ(grid.Get<GridLayout>()->startCorner, GridLayout::Corner::UpperRight);
  EXPECT_EQ(grid.Get<GridLayout>()->alignment, Alignment::UpperLeft);
  // dontFlip holds the row itself in place, but its children and alignment are still mirrored.
  EXPECT_EQ(row.Offset(), Vec2(40));
  EXPECT_EQ(row.Child(0).name + row.Child(1).name + row.Child(2).name, "cba");
  EXPECT_EQ(row.Get<LayoutGroup>()->alignment, Alignment::LowerRight);
}

TEST_F(LocalizationTest, TheGateFollowsTheLanguageThoughItOutlivesScenes) {
  options.locale = "de-DE";
  LaunchManagers();
  WindowManager& windows = *WindowManager::instance;
  // Hebrew between two left-to-right languages makes the gate flip and then flip back.
  for (const auto& [country, language] :
       {std::pair("Germany", German), {"Israel", Hebrew}, {"USA", English}}) {
    Choose(country, language);
    windows.OpenPerentalControlWithAction({});
    game->Frames();
    EXPECT_EQ(game->Find("Header/Title")->Get<Text>()->text,
              RTLUtils::GetRTLText(Manager().GetLocalizedSentence("gate_title").sentence));
    EXPECT_EQ(game->Find("Panel/Close")->WorldPosition().x < 0, language == Hebrew);
    game->Back();
    game->Wait(1);
  }
}

class LanguagePickerTest : public support::GameTest {
 protected:
  void SetUp() override {
    options.locale = "fr-CH";
    LaunchManagers();
    // The picker is loaded on top of Home, which stays the active scene, so closing the picker
    // uncovers it.
    Scenes::Load("Home");
    game->Frames(2);
    Scenes::Load("Languages", Scenes::Mode::OnTop);
    game->Wait(1);
  }

  void Tap(const SceneObject& object) {
    game->Tap(object);
    game->Frames(2);
  }
  std::vector<Ref<FlagCubeController>> Tiles() const { return game->All<FlagCubeController>(); }
  /// The country and the number of languages of each selected tile.
  std::string Selected() const {
    std::string selected;
    for (const auto& tile : Tiles()) {
      if (!tile->Object().Find("Selected")->Active()) continue;
      selected += fmt::format("{} {}", tile->country.title, tile->languages.size());
    }
    return selected;
  }
};

TEST_F(LanguagePickerTest, ACountryOpensItsLanguagesAndTheCurrentOneOnlyCloses) {
  const size_t countries = Tiles().size();
  EXPECT_EQ(Selected(), "Switzerland 3");
  EXPECT_EQ(game->Find("Switzerland/Count")->Get<Text>()->text, "3 langues");
  Tap(*game->Find("Flags/Egypt"));
  EXPECT_EQ(Tiles().size(), countries) << "a language that comes later can't be chosen";

  Tap(*game->Find("Flags/Canada"));
  EXPECT_EQ(Tiles().size(), 2);
  EXPECT_EQ(Selected(), "") << "French, but another country's";
  Tap(*game->Find("Bar/Back"));
  EXPECT_EQ(Tiles().size(), countries);
  EXPECT_FALSE(game->Find("Bar/Back"));

  const Ref<Scene> home = Scenes::Active();
  Tap(*game->Find("Flags/Switzerland"));
  EXPECT_EQ(Selected(), "Switzerland 1");
  Tap(Tiles().at(1)->Object());
  // Choosing the language in use reloads nothing: home would be empty had its scene been replaced.
  EXPECT_THAT(Scenes::Loaded(), ElementsAre(home));
  EXPECT_TRUE(home);
}

TEST_F(LanguagePickerTest, TheBackKeyStepsOutOfIt) {
  Tap(*game->Find("Flags/Canada"));
  game->Back();
  EXPECT_EQ(Selected(), "Switzerland 3");
  game->Back();
  game->Frames();
  EXPECT_EQ(Scenes::Loaded().size(), 1);
  // The second press is used up by closing the picker and doesn't open a dialog as well.
  EXPECT_FALSE(game->Find("Dialog"));
}

TEST(LanguageJourney, AChoiceReloadsTheSceneAndSurvivesARestart) {
  const drive::TemporaryFolder device;
  const auto start = [&] {
    auto app = std::make_unique<support::DrivenApp>(
        std::vector<std::string>{"--device", device.Path(), "--locale", "de-DE"});
    // The answers aren't checked here, unlike those of the commands below. The back at the end
    // brings up the text that the test looks for, and the next back takes it away again.
    for (const char* command : {"wait 0.1", "load Home", "wait 5", "tap Skip", "back", "wait 1"})
      app->Ask(command);
    return app;
  };
  const auto shows = [](support::DrivenApp& app, const char* type, const char* key) {
    std::string shown;
    const Json answer = app.Ask(fmt::format("find {}", type));
    for (const Json& object : answer["objects"]) shown += object.value(key, "") + "|";
    return shown;
  };
  using testing::HasSubstr;

  auto app = start();
  EXPECT_THAT(shows(*app, "Text", "text"), HasSubstr("Beenden"));
  for (const char* command : {"back", "tap LanguagesButton", "wait 1", "tap Japan", "wait 5"}) {
    ASSERT_EQ(app->Ask(command)["ok"], true) << command;
  }
  EXPECT_EQ(app->Ask("state")["scenes"], Json::array({"Home"}));
  EXPECT_THAT(shows(*app, "Image", "sprite"), HasSubstr("flag_jp"));
  app->Kill();

  // The locale is de-DE again, so the Japanese must come from what the first run stored in the
  // device folder.
  app = start();
  EXPECT_THAT(shows(*app, "Image", "sprite"), HasSubstr("flag_jp"));
  EXPECT_THAT(shows(*app, "Text", "text"), HasSubstr("終了"));
}

}  // namespace
}  // namespace KivoCore
