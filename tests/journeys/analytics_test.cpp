// What the server hears of a visit, and of a visit to a sibling app that follows from it.

#include "marketing/marketing_test.h"
#include "support/driven_app.h"

namespace support {
namespace {

using namespace testing;

// Heard() takes the events that came in since it was last called. Each expectation therefore
// covers just the steps between two calls, and a test that wants a fresh start calls it once and
// drops the result.
class AnalyticsJourney : public MarketingTest {
 protected:
  /// In their wire form, which has the keys in order. Times and device facts become "*".
  std::vector<std::string> Heard() {
    std::vector<std::string> texts;
    for (Json event : TakeEvents()) {
      // Both durations land in the same field, so with several timed events in one batch only the
      // last value stays. The checks on lastDuration come after batches with a single timed event.
      for (const char* key : {"previous_scene_duration", "duration"}) {
        if (event.contains(key)) lastDuration = std::exchange(event[key], "*");
      }
      // Indexing a missing key would add it, and an event without local_info would then no longer
      // match its expected text.
      if (event.contains("local_info")) event["local_info"]["device_model"] = "*";
      texts.push_back(event.dump());
    }
    return texts;
  }
  // Parsing and dumping again removes the white space of the literals but keeps the order of their
  // keys. An expected event must therefore list its keys in the order in which the game sends
  // them.
  static std::string Wire(const std::string& json) { return engine::ParseJson(json).dump(); }
  // The fields follow a comma inside "data", so they must be at least one member and have no
  // trailing comma.
  void Answer(const std::string& fields) {
    server.Answer("analytics_event", R"({"data": {"status": "", "message": "", )" + fields + "}}");
  }
  // The clock jumps while the game is out of focus, so a long absence costs the test no real time.
  void StayAway(double seconds) {
    game->Focus(false);
    engine::Clock::Skip(seconds);
    game->Focus(true);
  }

  // The unit depends on the event it was taken from: milliseconds for the duration of a scene,
  // seconds for that of a beat.
  double lastDuration = 0;
};

TEST_F(AnalyticsJourney, AWholeVisit) {
  Offer({Item("CrossPromotion", 5)});
  Launch();
  game->Frames(2);
  AwaitRefresh();
  ASSERT_TRUE(game->WaitUntil([] { return engine::Scenes::Active().Name() == "Home"; }));
  const double homeAt = engine::Clock::Time();
  // The four events may arrive in any order, but each must be there once and nothing else with
  // them.
  EXPECT_THAT(Heard(), UnorderedElementsAre(Wire(R"({"event_name": "SessionStart"})"), Wire(R"({
    "scene_name": "Home", "game_scene_name": "Home", "can_have_creative": "1",
    "local_info": {"installed_games": [1], "device_model": "*", "language_code": "en",
      "country_code": "US", "is_signed_up": "0", "screen_width": 473, "screen_height": 1024},
    "source_scene": "CompanySplash", "source_game_scene": "CompanySplash",
    "event_name": "SceneOpen"})"),
                                            Wire(R"({
    "multiple_creative_info": [{"kivocore_version": 10, "creative_id": 5, "creative_timestamp": 7,
      "scene_name": "Home", "referrer_game_id": 1, "extra_data": "105",
      "creative_event_name": "WidgetImpression"}],
    "source_scene": "Home", "source_game_scene": "Home", "event_name": "Creative"})"),
                                            Wire(R"({
    "multiple_library_info": [{"kivocore_version": 10, "library_type": "Regular",
      "library_publish_timestamp": 1767225600, "section_id": 0, "referrer_game_id": 1,
      "target_game_id": 101, "type": "OpenScene", "source": "Home",
      "library_event_name": "WidgetImpression"}],
    "source_scene": "Home", "source_game_scene": "Home", "event_name": "Library"})")));

  // Fifty seconds are too short for a beat or a new session, so the next batch holds nothing but
  // the change of scene.
  StayAway(50);
  game->Wait(1);
  game->Focus(true);  // A second resume of the same pause.
  game->Wait(1);
  game->Tap(*game->Find("Screen/Play"));
  const double shown = engine::Clock::Time() - homeAt;
  EXPECT_THAT(Heard(), ElementsAre(Wire(R"({
    "scene_name": "Selection", "game_scene_name": "CharacterSelection",
    "previous_scene_duration": "*", "source_scene": "Home", "source_game_scene": "Home",
    "event_name": "SceneOpen"})")));
  // The report is in milliseconds and the clock in seconds. If 52 s were measured, 51,800 to
  // 52,200 would pass.
  EXPECT_NEAR(lastDuration, shown * 1000, 200);

  LibraryManager::OpenScene(LibraryType::Regular, engine::Scenes::Mode::OnTop);
  EXPECT_THAT(Heard(), AllOf(Contains(StartsWith(R"({"scene_name":"Library")")),
                             Contains(HasSubstr(R"("source":"Selection")"))));
  game->Back();
  // Both fragments lean on the order of the keys: scene_name opens the event, and is_log_only
  // stands directly before source_scene.
  EXPECT_THAT(Heard(),
              ElementsAre(AllOf(StartsWith(R"({"scene_name":"Selection")"),
                                HasSubstr(R"("is_log_only":"1","source_scene":"Library")"))));

  StayAway(600);
  const double played = engine::Clock::Time();
  EXPECT_THAT(Heard(), ElementsAre(Wire(R"({"duration": "*", "event_name": "Alive"})")));
  // The count began before Home was open, so it exceeds the time since then, but it can't exceed
  // the clock's whole time.
  EXPECT_THAT(lastDuration, AllOf(Le(played), Gt(played - homeAt)));
  // An absence this long starts a new session and brings no beat, whereas 600 s brought a beat and
  // no session.
  StayAway(2400);
  EXPECT_THAT(Heard(), ElementsAre(Wire(R"({"event_name": "SessionStart"})")));

  const std::string record = engine::Files::Read(options.device / "server/events.jsonl").value();
  // The server's record has one line for each request, and each line must end in a newline to be
  // counted.
  EXPECT_EQ(std::ranges::count(record, '\n'), server.Requests("analytics_event").size());
}

TEST_F(AnalyticsJourney, WithTheSwitchOffNothingIsSent) {
  Json reply = engine::ParseJson(R"({"data": {"result": "1", "status": "", "message": "",
    "is_game_in_review": "0", "should_send_analytics_events": "0"}})");
  // The library travels as text inside the reply, so it is dumped once here and once more with the
  // reply around it.
  reply["data"]["library_json"] = Sample().dump();
  server.Answer("get_library", reply.dump());
  LaunchReady();
  ComeTo("Home");
  // The same absence brings a beat in AWholeVisit, so the silence is owed to the switch.
  StayAway(600);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(AnalyticsManager::Instance->PreviousSceneName(), SceneName::GamePlay);
}

TEST_F(AnalyticsJourney, TheServerSetsTheBeatAndRefusesATypeForGood) {
  LaunchReady();
  Heard();
  // An answer reaches the game with a beat, so it shapes the rows after it. The 30 of the first
  // beat leaves 200 s silent, and the next beat comes after 200 + 100 s. Its answer, 120, makes
  // the following 120 s enough. That beat is refused, and 600 s then bring none.
  const struct {
    std::string answer;
    double away;
    size_t beats;
  } steps[] = {{R"("result": "1", "interval_override": 30)", 300, 1},
               {R"("result": "1", "interval_override": "120")", 200, 0},
               {R"("result": "1", "interval_override": "120")", 100, 1},
               {R"("result": "0", "error": "BAD_VERSION")", 120, 1},
               {R"("result": "1")", 600, 0}};
  for (const auto& [answer, away, beats] : steps) {
    Answer(answer);
    engine::Clock::Skip(away);
    EXPECT_THAT(Heard(), SizeIs(beats)) << answer;
  }
  Enter("GamePlay");
  // The refusal binds the beat alone; entering a scene is still reported.
  EXPECT_THAT(Heard(), SizeIs(1));
}

TEST_F(AnalyticsJourney, ASiblingReportsEachConversionOnce) {
  const std::string sibling = "com.example.kivo.bubbleband";
  const auto arguments = SiblingArguments(options.device, server.Url(), sibling);
  // The temporary lives for this statement only, so the sibling has run on this device and is gone
  // before the game launches.
  DrivenApp(arguments).Ask("wait 1");
  Offer({Item("CrossPromotion", 5)});
  LaunchReady();
  Enter("Home");
  Tap("CreativeWidgetCrossPromotion");
  Tap("Body/Action");
  Tap("MoreGamesButton");
  Settle();
  Tap("Tile");
  Tap("LibraryGameWindow/Action");
  EXPECT_THAT(game->TakeOpened(), ElementsAre(sibling, sibling));
  Resume();  // The app in which they were taken leaves its own notes alone.

  const auto conversions = [this] {
    std::vector<std::string> found;
    for (const Json& payload : server.Payloads("analytics_event")) {
      for (const std::string kind : {"creative", "library"}) {
        for (const Json& entry :
             payload["analytics_data"].value("multiple_" + kind + "_info", Json::array())) {
          if (entry[kind + "_event_name"] != "Conversion") continue;
          // dump() leaves the JSON type visible: an ID sent as text would appear in quotes and
          // fail the comparison.
          found.push_back(fmt::format("{} {} to {}", kind, entry["referrer_game_id"].dump(),
                                      payload["game_id"].dump()));
        }
      }
    }
    return found;
  };
  // The sibling starts twice and regains focus each time. The list below still has each conversion
  // once, so neither may repeat a report.
  for (int start = 0; start < 2; ++start) {
    DrivenApp started(arguments);
    for (const char* command : {"wait 5", "focus off", "focus on", "wait 2"}) started.Ask(command);
  }
  Resume();
  EXPECT_THAT(conversions(), UnorderedElementsAre("creative 1 to 105", "library 1 to 105"));
}

}  // namespace
}  // namespace support
