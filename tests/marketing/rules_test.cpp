/*
 * Tries the decisions behind the creatives without showing any: what survives parsing, what
 * outlives a restart, which game or option comes next, and which call-to-action notes become
 * conversions. The tests feed JSON in, then compare the answers with the errors, log lines or
 * analytics events that came of it. Turns, base data and notes live in preferences or a shared
 * file, so within a test each step builds on what the one before it stored.
 */
#include "marketing/creative/creative_parser.h"
#include "marketing/creative/promotion_data.h"
#include "marketing/marketing_test.h"

namespace support {
namespace {

using namespace testing;
using namespace Creative::Serializable;
using engine::Clock::Skip;
namespace Prefs = engine::Prefs;

class CreativeRules : public MarketingTest {
 protected:
  /// The choice of a fresh record, as every answer brings one.
  static int Choice(const std::string& rules, const std::vector<int>& games = {105, 106, 107}) {
    // The status is stored apart from the record, so a new record per call shows the turn being
    // carried on by storage. The games are added after parsing because the rules texts name none.
    auto data = engine::FromJsonText<CrossPromotionData>(rules);
    for (const int id : games) data.games.emplace_back().id = id;
    const int chosen = data.GetPromotedId();
    // Asking the same record again must not take another turn; a caller may ask as often as it
    // likes.
    EXPECT_EQ(data.GetPromotedId(), chosen);
    return chosen;
  }
};

TEST_F(CreativeRules, TheParserSkipsWhatItCannotRead) {
  LaunchReady();
  CreativeManager& manager = *CreativeManager::Instance;
  // The lower-case playnext and the numeric "3" come through as models. An unreadable widget area
  // is logged without costing its entry, while the null, the unknown type, the number without a
  // case and the cut-off data are dropped.
  const auto models = CreativeParser::Parse(R"({"sceneName": "Home", "maxAutoPopsAmount": 2,
    "baseData": {"dateModified": "one", "requestedLanguageCode": "de"},
    "list": [{"type": "playnext", "data": "{\"id\": 1}"}, null, {"type": "Poster", "data": "{}"},
             {"type": "4", "data": "{}"}, {"type": "RateUs", "data": "{"},
             {"type": "3", "data": "{\"hasWidget\": true, \"widgetAreaType\": \"Middle\"}"}]})");
  ASSERT_THAT(models, SizeIs(2));
  EXPECT_TRUE(models[0]->As<PlayNextData>() && models[1]->As<RateUsData>());
  EXPECT_THAT(game->TakeErrors(), IsSupersetOf({"creativeDataItem is null!", "Bad CreativeType!",
                                                "No case found for creativeType[4]",
                                                "Failed to parse widgetAreaTypeString[Middle]"}));

  // Text that is no JSON at all gives an empty list and leaves the limit of 2 from the parse
  // before it.
  EXPECT_THAT(CreativeParser::Parse("[1,"), IsEmpty());
  EXPECT_THAT(game->TakeErrors(), Not(IsEmpty()));
  EXPECT_EQ(manager.MaxAutoPopsAmount, 2);

  // This text does set the limit, to 0, yet analytics still reports the base data date that came
  // with the first parse.
  EXPECT_THAT(CreativeParser::Parse(Creative_TEMP_TEST_DATA::Get()), SizeIs(3));
  EXPECT_EQ(manager.MaxAutoPopsAmount, 0);
  const Json info = manager.GetLocalInfoForAnalytics();
  EXPECT_EQ(info["base_data_date_modified"], "one");
  EXPECT_EQ(info["did_user_change_settings"], "1");
}

TEST_F(CreativeRules, TheEditorLogsWhatItReadsWhateverItsTimestamp) {
  options.platform = "editor";
  LaunchReady();
  Prefs::SetInt("KivoCore_Editor_Analytics_ShouldLogCreativeInfo", 1);
  // Drops what the launch logged, so that the search below sees the parse alone.
  game->TakeLog();
  const auto models = CreativeParser::Parse(R"({"maxAutoPopsAmount": 1, "list": [
    {"type": "RateUs", "data": "{\"id\": 4, \"timestamp\": 9000000000000000000}"}]})");
  EXPECT_THAT(models, SizeIs(1));
  EXPECT_THAT(game->TakeLog(),
              Contains(HasSubstr("Creative IDs: [4] Timestamp[9000000000000000000 ?] "
                                 "maxAutoPopsAmount[1]\nRateUs\n{")));
}

TEST_F(CreativeRules, BaseDataServesTextsAndPeriodsAndIsKeptForOneBuild) {
  LaunchReady();
  CreativeManager::Instance->SetBaseData(engine::FromJsonText<CreativeBaseData>(R"({
    "dateModified": "one", "localizationTexts": [{"key": "hi", "value": "Hallo"}],
    "conversionPeriods": [{"creativeType": "rateus", "period": 5}]})"));
  // The manager has to be gone before its successor spawns, hence the frames in between. The
  // lambda returns a copy, so the result stays valid after the next restart destroys the manager
  // it came from.
  const auto restart = [this] {
    CreativeManager::Instance->Object().Destroy();
    game->Frames();
    engine::Template::Load("KivoCore/Managers/CreativeManager").Spawn();
    return CreativeManager::Instance->CurrentBaseData;
  };
  const CreativeBaseData kept = restart();
  EXPECT_EQ(kept.GetLocalizationText("hi", "Hello"), "Hallo");
  EXPECT_EQ(kept.GetLocalizationText("bye", "Bye"), "Bye");
  // An empty default gives the key back and logs an error; the lookup above, which had a default,
  // logged nothing.
  EXPECT_EQ(kept.GetLocalizationText("bye", {}), "bye");
  EXPECT_THAT(game->TakeErrors(), ElementsAre("No text found for key[bye]"));
  // The stored type "rateus" matches whatever its case, and a type without an entry falls back to
  // 300.
  EXPECT_EQ(kept.GetConversionPeriod(CreativeType::RateUs), 5);
  EXPECT_EQ(kept.GetConversionPeriod(CreativeType::PlayNext), 300);

  // A stored build number other than the running one discards the kept data, which leaves the date
  // empty.
  Prefs::SetInt(CreativeManager::Keys::LAST_BUILD_NUMBER, 99);
  EXPECT_EQ(restart().dateModified, "");
}

TEST_F(CreativeRules, APromotionFiltersOrdersAndRotates) {
  InstallGame("bubbleband");
  LaunchReady();
  const struct {
    std::string rules;
    std::vector<int> choices;
  } cases[] = {
      {R"({"id": 1})", {105, 106, 107, 105}},
      {R"({"id": 2, "filter": "Uninstalled"})", {106, 107, 106}},
      {R"({"id": 3, "filter": "Installed"})", {105, 105}},
      {R"({"id": 4, "filter": "installed", "orderBy": "downloads"})", {105, 106}},
      {R"({"id": 5, "orderBy": "Downloads"})", {105, 107, 106}},
      {R"({"id": 6, "rotationInterval": 60})", {105, 105}},
  };
  // Each rule has its own id and so its own stored turn. With 105 installed, rule 2 alternates
  // between 106 and 107. Rule 4 shows that lower-case values are not recognised: it neither
  // filters nor sorts, and goes 105, 106 in list order.
  for (const auto& [rules, choices] : cases) {
    for (const int expected : choices) EXPECT_EQ(Choice(rules), expected) << rules;
  }
  Skip(60);
  EXPECT_EQ(Choice(cases[5].rules), 106);
  EXPECT_EQ(Choice("{}", {kBunny}), 0) << "the library features it";

  for (const auto& [stored, expected] : {std::pair(4, 106), std::pair(-2, 105)}) {
    // The set time is now, so the interval holds the stored index in place. Index 4 wraps over
    // three games to 1, which is 106; the negative one counts as the first game, 105.
    Prefs::SetText("KivoCore_Creative_CrossPromotion_Status_6_0",
                   fmt::format(R"({{"lastGameIndex": {}, "lastGameSetTime": {:.0f}}})", stored,
                               engine::Clock::UnixTime()));
    EXPECT_EQ(Choice(cases[5].rules), expected);
  }
}

TEST_F(CreativeRules, PlayNextTakesItsOptionsInTurn) {
  LaunchReady();
  const auto next = [] {
    auto data =
        engine::FromJsonText<PlayNextData>(R"({"options": [{"number": 8}, {"number": 9}]})");
    // The first call takes the turn and the second must repeat it. If every call advanced, the
    // sequence below would not be 8, 9, 8.
    data.GetOptionToUse();
    return data.GetOptionToUse()->number;
  };
  EXPECT_THAT((std::vector{next(), next(), next()}), ElementsAre(8, 9, 8));
  // A negative stored index must still lead to one of the options.
  Prefs::SetInt(PlayNextData::INDEX_PREFS_KEY, -7);
  EXPECT_EQ(next(), 9);
}

TEST_F(CreativeRules, OnlyRecentNotesThatLeadHereConvertAndOldOnesGo) {
  options.platform = "ios";
  for (const char* name : {"bunnybakery", "puppyclinic"}) InstallGame(name);
  LaunchReady();
  // The age is in seconds before now; from and target are game ids, 1 being the game that runs.
  const auto note = [](int id, int type, int from, int target, int age) {
    return Json{
        {"uniqueId", std::to_string(id)}, {"creativeId", id},
        {"creativeType", type},           {"inGameId", from},
        {"extraParams", {target}},        {"timeOfCTA", int64_t(engine::Clock::UnixTime()) - age}};
  };
  // Notes 1 and 2 both lead here from other games, and the younger one converts. Note 3 started in
  // this game, note 4 is past the default period of 300, and note 5 is of another type. Note 6
  // waits until its whole bundle is installed.
  const Json items{note(1, 1, 102, 1, 50),  note(2, 1, 103, 1, 20), note(3, 1, 1, 1, 5),
                   note(4, 1, 102, 1, 400), note(5, 3, 102, 1, 5),  note(6, 8, 1, kBundle, 5)};
  FileManager::instance->SaveSharedTextFile(CreativeTrackingManager::CONVERSION_TRACKING_FILE_NAME,
                                            Json{{"items", items}}.dump());
  Resume();
  EXPECT_THAT(TakeCreativeEvents(), ElementsAre("2 Conversion"));
  EXPECT_THAT(Notes(), SizeIs(3));
  // This was the game the bundle still lacked, so note 6 converts now and not at the first resume.
  InstallGame("piggypatch");
  Resume();
  EXPECT_THAT(TakeCreativeEvents(), ElementsAre("6 Conversion"));
  Resume(300);
  EXPECT_THAT(Notes(), IsEmpty());
}

}  // namespace
}  // namespace support
