/*
 * Covers the way the game's tables and stored values are read: id ranges, item files, fixed rows,
 * preferences and dates, and the time taken from a server. Most tests compare the parsed result
 * together with the errors logged, since bad input is meant to be reported and passed over. Taking
 * the errors also empties them, so every check starts from a clean list.
 */
#include "engine/data/files.h"
#include "engine/data/prefs.h"
#include "salon_model/assets_info.h"
#include "salon_model/hair/hair_character.h"
#include "salon_model/model/collections.h"
#include "salon_model/model/parser.h"
#include "salon_model/model/serialization_utils.h"
#include "salon_model/model/utils.h"
#include "salon_model/sprays/spray_info.h"
#include "salon_model/strip/map_data.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using namespace engine;
using namespace KivoMG2::Serialization::Utils;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GameModel : public support::EngineTest {
 protected:
  // The manager reads the tables when it spawns, so the resource has to be in place first. A test
  // that needs a second file adds it before calling this.
  void Parse(const std::string& file, std::string_view text) {
    AddResource("text/KivoMetaGame2/Game/Main/" + file + ".json", text);
    Spawn(R"({"components": {"KivoMG2Manager": {}}})");
  }
};

TEST_F(GameModel, ReadsIdRanges) {
  // A reversed range such as 3-1 is empty, 1-2-3 stops at its second number, and duplicates stay.
  // A leading minus makes a negative id, not a range. The range up to the largest int must end
  // without overflowing its counter, and one of 2147483648 ids is refused before a list is filled.
  // A bad piece costs itself alone: 7 still arrives after 2-b.
  const std::tuple<const char*, std::vector<int>, const char*> cases[] = {
      {"", {}, nullptr},
      {" 1, 4 - 6,[9-10],-5", {1, 4, 5, 6, 9, 10, -5}, nullptr},
      {"3-1,1-2-3,2", {1, 2, 2}, nullptr},
      {"2147483646-2147483647", {2147483646, 2147483647}, nullptr},
      {"[5]", {}, "array.Length < 2"},
      {"1,,2", {1, 2}, "array.Length < 2"},
      {"a-3", {}, "Parse failed for fromString[a]"},
      {"2-b,7", {7}, "Parse failed for toString[b]"},
      {"0-2147483647,7", {7}, "The id range is too long: piece[0-2147483647]"},
  };
  for (const auto& [text, ids, error] : cases) {
    EXPECT_EQ(CreateIntListFromRangesString(text), ids) << text;
    EXPECT_EQ(game->TakeErrors(),
              error ? std::vector<std::string>{error} : std::vector<std::string>{})
        << text;
  }
  EXPECT_THAT(CreateIntListFromString("[1, x, 3]"), ElementsAre(1, 3));
  EXPECT_THAT(game->TakeErrors(), ElementsAre("Failed to parse int from string[x]"));
}

TEST_F(GameModel, AnItemTakesItsFilesCategoryAndABadPositionIsLeft) {
  // The file's name wins over the Category in the row, and the unknown field is ignored.
  AddResource("text/KivoMetaGame2/Game/Main/Items/Wands.json",
              R"([{"ID": 5000, "Category": "Hats", "Other": 1}])");
  Parse("GameplayItemsPositions", R"([{"Item_ID": 1, "Position": "right"}])");
  EXPECT_EQ(Model::Manager::Items().at(5000).category, "Wands");
  // The lower-case "right" is not a known position, so the item falls back to Left and the error
  // names the text.
  EXPECT_EQ(Model::Manager::GamePlayItemPositions().at(1).type,
            Model::GamePlayItemPosition::Type::Left);
  EXPECT_THAT(game->TakeErrors(),
              ElementsAre("Failed to parse GamePlayItemPosition.Type from Position[right]"));
}

TEST_F(GameModel, AnIdInTwoFilesLeavesEveryTableEmpty) {
  // Another item file already holds the id 1. The clash empties unrelated tables too, as the
  // characters show.
  Parse("Items/Wands", R"([{"ID": 1}])");
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("Items/Wands: the id 1 is there twice")));
  EXPECT_THAT(Model::Manager::Characters(), IsEmpty());
}

TEST_F(GameModel, TheTablesKeepTheirFixedRows) {
  AssetsInfo::TransformData row;
  ASSERT_TRUE(AssetsInfo::TryGetTransformData(488, row));
  EXPECT_EQ(row.offset, Vec2(2.8f, -1));
  EXPECT_EQ(row.size, Vec2(195, 112));
  // A missing row is an ordinary answer here and logs nothing; the one error taken at the end
  // comes from the missing colors.
  EXPECT_FALSE(AssetsInfo::TryGetTransformData(901, row));

  EXPECT_EQ(*SprayInfo::GetViewColors(1121), SprayInfo::ColorsArray({"AA082D", "FCDB36"}));
  EXPECT_EQ(*SprayInfo::GetUseColors(1121), SprayInfo::ColorsArray({"C8002A", "FFFF82"}));
  EXPECT_FALSE(SprayInfo::GetIsSolid(1080).has_value());
  EXPECT_THAT(game->TakeErrors(), ElementsAre("The item [1080] colors was not found!"));
}

TEST_F(GameModel, StoredShapesSurviveJson) {
  KivoMG2::Collections::SerializableIntToIntDictionary stored;
  stored[4] = 9;
  Prefs::SetText("table", ToJsonText(stored));
  // Keys and values are stored as two parallel arrays, paired by position, which is why unequal
  // lengths are an error further down.
  EXPECT_EQ(Prefs::GetText("table"), R"({"_keys":[4],"_values":[9]})");
  std::optional<decltype(stored)> loaded;
  ASSERT_TRUE(KivoMG2::Utils::TryLoadFromPrefs("table", loaded));
  EXPECT_EQ(loaded->at(4), 9);
  FromJsonText<decltype(stored)>(R"({"_keys":[1,2],"_values":[1]})");
  EXPECT_THAT(game->TakeErrors(), ElementsAre("_keys.Length != _values.Length"));

  std::string text;
  KivoMG2::Utils::FillStringBuilderWithInts(
      text, FromJsonText<KivoMG2::Collections::SerializableIntHashSet>(R"({"_array":[8,7,8]})"));
  // The set drops the second 8 and writes its numbers in ascending order.
  EXPECT_EQ(text, "[7,8]");

  const auto strand = FromJsonText<HairCharacterData>(
                          R"({"data":[{"r":255,"position":"{12, -3.5}","rotation":90}]})")
                          .data.at(0);
  // The stored position is doubled, (12, -3.5) to (24, -7), and a stored rotation of 90 is read as
  // 270.
  EXPECT_EQ(strand.Position(), Vec2(24, -7));
  EXPECT_EQ(strand.Rotation(), 270);

  std::chrono::year_month_day date;
  EXPECT_TRUE(TryParseDataTime("31/12/2020", date) && date == std::chrono::year(2020) / 12 / 31);
  // The form is day, month, year with two digits for the first two. The second text has that form
  // but names a day that does not exist.
  for (const char* wrong : {"2020-12-31", "30/02/2020", "1/1/2020"})
    EXPECT_FALSE(TryParseDataTime(wrong, date));
}

TEST_F(GameModel, TheAuthoringAidPrintsThreeRowsForAThumbnail) {
  AddResource("templates/Prefabs/panels2/page.json", R"({"children": [
      {"rect": {"position": [-12, 10], "size": [174.6, 219]}, "components": {"ThumbnailItem": {"_ID": 4}}}]})");
  root->Add<MapData>().Editor_PrintDictionaryOfItemsData();
  // For the thumbnail with id 4 the last of the three rows carries id 6, and the closing brace
  // right after it proves that no more follow.
  EXPECT_THAT(*Files::Read(Engine::Options().data / "log.txt"),
              HasSubstr("{6, {{-12.0f, 10.0f}, {174.6f, 219.0f}}},\n};"));
}

class ServerTime : public support::GameTest {};

TEST_F(ServerTime, ComesFromTheDateHeader) {
  support::LoopbackServer server;
  server.Get("/", [](const auto&, auto& reply) {
    reply.set_header("Date", "Sun, 09 Sep 2001 01:46:40 GMT");
  });
  server.Start();
  // The address comes from the started server and must be in the settings before the launch.
  options.engine.settings["timeServer"] = server.Url("/");
  network = true;
  Launch(app::Game::Begin::Nothing);
  int64_t time = 0;
  // The request is a coroutine and needs a component to run on. The callback writes to a local by
  // reference, so the test has to stay in scope until the answer comes.
  SceneObject::Create("Host").Add<Component>().Start(
      KivoMG2::Utils::GetServerTime([&](int64_t ms) { time = ms; }));
  // The header's date is 1,000,000,000 seconds after the Unix epoch; the callback gets
  // milliseconds, too many for a 32-bit integer.
  EXPECT_TRUE(game->WaitUntil([&] { return time == 1'000'000'000'000; }));
}

}  // namespace
