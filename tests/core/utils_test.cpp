/*
 * Checks the helpers for timers, polling, stored numbers, records, JSON paths and enum names.
 * Timers and polling run on a host component and move on as the test lets game time pass, while
 * the other helpers answer within the call. Failures show up as logged errors, which TakeErrors
 * hands over so that a test can compare them word for word.
 */
#include "core/utils/loading.h"
#include "core/utils/screen_shape.h"
#include "core/utils/timers.h"
#include "engine/data/json.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using namespace KivoCore;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Record {
  // The default differs from the value in the test data, which tells a field that was read from
  // one that was left alone.
  int count = 7;
  void Describe(Fields& fields) { fields.Add("count", count); }
};

class CoreUtils : public support::EngineTest {
 protected:
  // Makes a new object on each call, so destroying one host leaves the timers of another running.
  Component& Host() { return SceneObject::Create("Host").Add<Component>(); }
};

TEST_F(CoreUtils, TimersRunOnceLaterUnlessStoppedOrTheirHostGoes) {
  std::string ran;
  Component &host = Host(), &doomed = Host();
  Utils::SetTimer(host, 0.5f, [&] { ran += "late "; });
  Utils::SetTimer(host, 0, [&] { ran += "zero "; });
  Utils::ExecuteAfterEndOfFrame(host, [&] { ran += "end "; });
  Utils::ExecuteNextFrame(host, [&] { ran += "next "; });
  Utils::SetTimer(host, 0.1f, [&] { ran += "stopped "; }).Stop();
  Utils::SetTimer(doomed, 0.1f, [&] { ran += "orphan "; });
  doomed.Object().Destroy();
  // Even a delay of zero never runs inside the call that sets it.
  EXPECT_EQ(ran, "");
  // Past 0.1 but short of 0.5 seconds: the stopped and the orphaned timer would have run by now,
  // the late one not yet. "end" was set before "next" but follows it, because it waits for the end
  // of the frame.
  game->Wait(0.45);
  EXPECT_EQ(ran, "zero next end ");
  game->Wait(1);
  EXPECT_EQ(ran, "zero next end late ");
}

TEST_F(CoreUtils, AConditionIsPolledUntilItHoldsOrTheIntervalsAddUp) {
  struct Case {
    float interval, limit;
    int holds_at_test, tests;
    const char* outcome;
  };
  // With 0.5 and a limit of 3, tests at 0, 0.5, 1, 1.5, 2 and 2.5 make 6. Thirty float steps of
  // 0.1f add up to about 2.9999993, just under 3, which agrees with the 31 tests expected. 0.05f
  // is raised to 0.1f with a logged error. A limit of 0 means no limit, so the ninth test is still
  // reached.
  for (const Case& c : {Case{0.5f, 3, 99, 6, "gave up"}, Case{0.1f, 3, 99, 31, "gave up"},
                        Case{0.05f, 3, 99, 31, "gave up"}, Case{0.5f, 0, 9, 9, "ran"},
                        Case{0.5f, 3, 1, 1, "ran"}}) {
    int tests = 0;
    std::string outcome;
    const RoutineHandle handle = Utils::ExecuteOnCondition(
        Host(), [&] { return ++tests == c.holds_at_test; }, [&] { outcome += "ran"; }, c.interval,
        c.limit, [&] { outcome += "gave up"; });
    // The first test happens within the call, so a condition that already holds leaves nothing
    // running.
    EXPECT_EQ(handle.Running(), c.holds_at_test > 1);
    game->Wait(6);
    EXPECT_EQ(tests, c.tests);
    EXPECT_EQ(outcome, c.outcome);
  }
  EXPECT_THAT(game->TakeErrors(), ElementsAre("checkInterval can't be below 0.1f!"));
}

TEST_F(CoreUtils, LongPrefsKeepEveryDigit) {
  // 2^53 + 1 is the first whole number a double can't hold, so a detour through double would
  // change it.
  constexpr int64_t kBeyondDouble = (int64_t{1} << 53) + 1;
  Utils::SetLongPrefs("big", kBeyondDouble);
  EXPECT_EQ(Utils::GetLongPrefs("big"), kBeyondDouble);
  // Spaces around the number and a sign are accepted. Empty text, trailing letters and a number
  // too big for 64 bits give the default of 3.
  for (const auto& [text, value] :
       {std::pair{"", 3}, {"12x", 3}, {"-5", -5}, {" +4 ", 4}, {"99999999999999999999", 3}}) {
    Prefs::SetText("key", text);
    EXPECT_EQ(Utils::GetLongPrefs("key", 3), value) << text;
  }
}

TEST_F(CoreUtils, RecordsLoadOrSayWhyNot) {
  AddResource("text/record.json", R"({"count": 2, "unknown": 1})");
  EXPECT_EQ(Utils::TryLoadSerializableClassFromResources<Record>("record").value().count, 2);
  EXPECT_EQ(Utils::TryLoadSerializableClassFromString<Record>("{}").value().count, 7);
  // A key that was never set is no error, unlike the damaged or empty text below.
  EXPECT_FALSE(Utils::TryLoadSerializableClassFromPrefs<Record>("unset"));
  EXPECT_THAT(game->TakeErrors(), IsEmpty());

  // This text logs two errors, one for the parse failure and one for the missing object that
  // follows from it.
  Prefs::SetText("broken", "{");
  EXPECT_FALSE(Utils::TryLoadSerializableClassFromPrefs<Record>("broken"));
  EXPECT_FALSE(Utils::TryLoadSerializableClassFromString<Record>(""));
  EXPECT_FALSE(Utils::TryLoadSerializableClassFromResources<Record>("absent"));
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("Record> dataString[{] Exception["),
                                              EndsWith("Record>: object is null! dataString[{]"),
                                              EndsWith("Record>: dataString is null or empty!"),
                                              EndsWith("is null for path[absent]")));
}

TEST_F(CoreUtils, ValuesAreFoundByKeyPath) {
  const Json json = ParseJson(R"({"a": {"b": 5}, "text": "12", "x": "x", "real": 1.5})");
  struct Case {
    std::vector<std::string> path;
    int value;
    std::vector<std::string> errors;
  };
  // An empty path gives 0 without an error. A missing last key and a missing key on the way have
  // different messages, and stepping into the number 5 names b, the key that held it.
  for (const Case& c : {
           Case{{"a", "b"}, 5, {}},
           Case{{"text"}, 12, {}},
           Case{{}, 0, {}},
           Case{{"a", "c"}, 0, {"No value found for key[c]"}},
           Case{{"b", "c"}, 0, {"No key found! key[b]"}},
           Case{{"a", "b", "c"}, 0, {"object is not Dictionary<string, object>! key[b]"}},
           Case{{"x"}, 0, {"Cant parse to int stringValue[x]"}},
           Case{{"real"}, 0, {"Cant parse to int stringValue[1.5]"}},
       }) {
    EXPECT_EQ(Utils::GetValueFromJsonDictionary<int>(json, c.path), c.value);
    EXPECT_EQ(game->TakeErrors(), c.errors);
  }
  EXPECT_EQ(Utils::GetValueFromJsonDictionary<float>(json, {"real"}), 1.5f);
  // A number can be read as text, but text asked for as Json gives null and an error.
  EXPECT_EQ(Utils::GetValueFromJsonDictionary<std::string>(json, {"a", "b"}), "5");
  EXPECT_EQ(Utils::GetValueFromJsonDictionary<Json>(json, {"a"}), json["a"]);
  EXPECT_TRUE(Utils::GetValueFromJsonDictionary<Json>(json, {"x"}).is_null());
  EXPECT_THAT(game->TakeErrors(), ElementsAre(StartsWith("Wrong type! T[")));
}

TEST(EnumFromString, TakesANameInAnyCaseOrANumber) {
  using enum ScreenType;
  // Case and outer spaces don't matter, and "3" is taken as the member's value. Empty, blank or
  // unknown text gives the fallback.
  for (const auto& [text, member] : {std::pair{" veryTALL ", VeryTall},
                                     {"3", PortraitTablet},
                                     {"", Wide},
                                     {"  ", Wide},
                                     {"Round", Wide}}) {
    EXPECT_EQ(Utils::GetEnumFromString(text, Wide), member) << text;
  }
}

}  // namespace
