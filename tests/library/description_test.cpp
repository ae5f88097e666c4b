/*
 * Checks what the library makes of a description: which games and rows remain, which game is
 * featured, how ids are sorted and what stands in for missing entries. Most tests patch the sample
 * catalogue through Read, which parses and initialises it without the server, and then inspect the
 * result. The outcome also depends on the installed games, the stored rotation prefs and the
 * clock, so these have to be set before the data is read.
 */
#include "core/utils/loading.h"
#include "library/library_test.h"

namespace support {
namespace {

using namespace testing;
using engine::Json;
using Ids = std::vector<int>;

class LibraryDescriptionTest : public LibraryTest {
 protected:
  /// Of the sample games, of which 103 and the running game, 1, are installed.
  void SetUp() override {
    // Has to come before the launch, since installs are noticed only at a start or a resume.
    InstallGame("dinodigger");
    LaunchReady();
  }

  // Lays the changes over the sample as a JSON merge patch: objects are merged key by key, but an
  // array replaces the old one whole. The flag tells Init whether the description counts as just
  // downloaded.
  LibraryData Read(const std::string& changes, bool downloaded = false) const {
    Json library = Sample();
    library.merge_patch(engine::ParseJson(changes));
    auto data = engine::FromJson<LibraryData>(library);
    data.Init(downloaded);
    return data;
  }
  // The section must be present in the data. The reference points into data and lives no longer
  // than it.
  static const Ids& Row(const LibraryData& data, LibrarySection::Type type) {
    return std::ranges::find(data.regularStructure.sections, type, &LibrarySection::GetSectionType)
        ->games;
  }
};

TEST_F(LibraryDescriptionTest, TheFeaturedGameRotatesAmongThoseNotInstalled) {
  struct Case {
    const char* why;
    Ids candidates;
    int storedIndex, secondsSinceChange;
    bool downloaded;
    int featured, indexAfter;
    Ids related;
  };
  const Ids all{107, 108, 103};
  // With the interval given as 0, 1800 seconds apply. At 1801 the stored index 4 steps to 5, and 5
  // mod 3 = 2 picks 104 and is stored. At 1800 the index stays 4, and 4 mod 3 = 1 picks 102. A
  // download sets it to 0. In the last case 108 is featured and therefore leaves the related row.
  for (const Case& c : std::vector<Case>{
           {"a step is due", {101, 102, 104}, 4, 1801, false, 104, 2, all},
           {"the interval has only just passed", {101, 102, 104}, 4, 1800, false, 102, 4, all},
           {"a download starts over", {101, 102, 104}, 4, 0, true, 101, 0, all},
           {"installed games are passed over", {1, 103, 104}, 0, 0, false, 104, 0, all},
           {"the related games stand in", {103}, 6, 0, false, 108, 6, {107, 103}},
       }) {
    SCOPED_TRACE(c.why);
    // The index and the time of its last change are stored first, as the data read below takes its
    // rotation from them.
    engine::Prefs::SetInt(LibraryData::FEATURED_GAME_INDEX_KEY, c.storedIndex);
    Utils::SetLongPrefs(LibraryData::FEATURED_GAME_CHANGED_TIME_KEY,
                        static_cast<int64_t>(engine::Clock::UnixTime()) - c.secondsSinceChange);
    LibraryData data = Read(
        engine::WireText({{"relatedGames", {103, 1, 107, 108}},
                          {"regularStructure",
                           {{"featured", {{"games", c.candidates}, {"rotationInterval", 0}}}}}}),
        c.downloaded);
    EXPECT_EQ(data.GetFeaturedGame()->id, c.featured);
    EXPECT_EQ(engine::Prefs::GetInt(LibraryData::FEATURED_GAME_INDEX_KEY), c.indexAfter);
    EXPECT_EQ(Row(data, LibrarySection::Type::RelatedGames), c.related);
  }

  LibraryData data = Read("{}", true);
  // The same object moves on when its time has passed, without being read again.
  engine::Clock::Skip(1802);
  EXPECT_EQ(data.GetFeaturedGame()->id, kMouse);

  // With neither featured nor related games there is nothing to fall back on, so the result is
  // null and two errors are logged.
  data = Read(R"({"relatedGames": [], "regularStructure": {"featured": {"games": []}}})");
  EXPECT_EQ(data.GetFeaturedGame(), nullptr);
  EXPECT_THAT(game->TakeErrors(),
              ElementsAre("Featured game was not assigned!", "No game found for gameId[0]"));
}

TEST_F(LibraryDescriptionTest, AndroidKeepsOnlyTheGamesOfItsStoreAndAddsItsOwn) {
  const LibraryData data = Read(R"({
    "games": [
      {"id": 101, "platforms": {"googlePlay": {"bundleId": "a"}}},
      {"id": 102, "platforms": {"amazon": {"bundleId": "b"}, "googlePlay": null}},
      {"id": 1000001, "platforms": {"googlePlay": {"bundleId": "c"}}},
      {"id": 2000000, "platforms": {"googlePlay": {"bundleId": "d"}}, "unheardOf": 1}],
    "top10Games": [101, 102, 101, 101, 101, 101, 101, 101, 101, 101],
    "top10GamesFallback": [1000001, 2000000, 101],
    "regularStructure": {"sections": [
      {"type": "new", "template": "roundbig", "games": [102, 101, 1000001]},
      {"type": "top10", "template": "Hexagonal"}]}})");
  // 102 goes because its googlePlay entry is null. 1000001 goes although it has one, while 2000000
  // stays, and the unknown key on it does no harm.
  EXPECT_THAT(data.games,
              ElementsAre(Field(&LibraryGame::id, 101), Field(&LibraryGame::id, 2000000),
                          Field(&LibraryGame::id, 1)));
  EXPECT_EQ(data.GetGame(1)->GetBundleId(), "com.example.kivo.hairsalon");
  EXPECT_EQ(Row(data, LibrarySection::Type::New), Ids{101});
  // Without 102 the main list is left with nine entries, all 101, and the row is filled from the
  // fallback, itself rid of 1000001.
  EXPECT_EQ(Row(data, LibrarySection::Type::Top10), (Ids{2000000, 101}));
  const auto& rows = data.regularStructure.sections;
  // Template names match regardless of case, and an unknown one gives Regular.
  EXPECT_EQ(rows[0].GetGamesAppearanceType(), LibraryGame::AppearanceType::RoundBig);
  EXPECT_EQ(rows[1].GetGamesAppearanceType(), LibraryGame::AppearanceType::Regular);
}

TEST_F(LibraryDescriptionTest, TheFirstSortTypeDecidesFirstAndEqualsKeepTheirOrder) {
  const auto sorted = [](const std::vector<std::string>& types) {
    return LibraryUtils::SortGameIds({105, 103, 104, 1, 102}, LibraryUtils::ParseSortTypes(types));
  };
  // Unknown and empty sort types are ignored, so the ids keep the order they came in.
  EXPECT_EQ(sorted({"none", "Tallest", ""}), (Ids{105, 103, 104, 1, 102}));
  // "installed" puts 103 and 1 in front; the opposite type after it cannot undo that, and within
  // both groups the order stays.
  EXPECT_EQ(sorted({"installed", "Uninstalled"}), (Ids{103, 1, 105, 104, 102}));
  EXPECT_EQ(sorted({"Uninstalled"}), (Ids{105, 104, 102, 103, 1}));
  std::set<Ids> orders;
  // Only the two installed ids are shuffled, which allows two orders. Forty fair draws miss one of
  // them with a chance of 1 in 2^39. The set is sorted, so the expected order is fixed.
  for (int i = 0; i < 40; ++i) orders.insert(sorted({"InstalledRandom"}));
  EXPECT_THAT(orders, ElementsAre(Ids{1, 103, 105, 104, 102}, Ids{103, 1, 105, 104, 102}));
}

TEST_F(LibraryDescriptionTest, MissingTextsAndPeriodsHaveTheirFallbacks) {
  const LibraryData data = Read(R"({"conversionPeriods": [
    {"type": "crosspromotion", "period": 5}, {"type": "?", "period": 6},
    {"type": "CrossPromotion", "period": 7}]})");
  // Of the two spellings, 5 and 7, the later and exactly written one counts, and the unknown type
  // "?" is skipped.
  EXPECT_EQ(data.GetConversionPeriod(UserActionType::CrossPromotion), 7);
  // Nothing is listed for this action, so the default of 300 applies.
  EXPECT_EQ(data.GetConversionPeriod(UserActionType::ContinuePlaying), 300);
  EXPECT_EQ(data.GetLocalizationText("nothing", ""), "");
  // Without a fallback the key itself is returned and an error logged. The call above gave an
  // empty fallback and logged nothing.
  EXPECT_EQ(data.GetLocalizationText("nothing"), "nothing");
  EXPECT_THAT(game->TakeErrors(), ElementsAre("No text found for key[nothing]"));
}

}  // namespace
}  // namespace support
