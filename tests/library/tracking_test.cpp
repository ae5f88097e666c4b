/*
 * Checks the shared file in which apps note the taps that send a player to another game, and the
 * conversions reported from it. Most tests write notes of chosen ages with Write, then start or
 * resume the game and compare the analytics events with the notes that Left still finds. The last
 * one lets RegisterCTA write the file and compares its exact text, because other apps read it.
 */
#include "library/library_test.h"
#include "library/tracking/library_tracking_manager.h"

namespace support {
namespace {

using namespace testing;
using engine::Json;
using enum UserActionType;
using LibraryTrackingManager::CONVERSION_TRACKING_FILE_NAME;

class LibraryTrackingTest : public LibraryTest {
 protected:
  struct Note {
    /// Also its id and its section.
    int secondsOld;
    UserActionType type;
    int from, to;
  };

  void SetUp() override {
    options.platform = "ios";
    Json library = Sample();
    // Without these periods the tracking goes by its own limits, which the notes of 300 and 301
    // seconds probe.
    library.erase("conversionPeriods");
    Serve(library);
    LaunchReady();
  }

  // Writes the file directly instead of going through RegisterCTA, since only then can a note be
  // older than the test. The whole file is replaced.
  static void Write(const std::vector<Note>& notes) {
    Json items = Json::array();
    for (const Note& note : notes) {
      items.push_back(
          {{"uniqueId", std::to_string(note.secondsOld)},
           {"sectionId", note.secondsOld},
           {"inGameId", note.from},
           {"targetGameId", note.to},
           {"userActionType", static_cast<int>(note.type)},
           {"timeOfCTA", static_cast<int64_t>(engine::Clock::UnixTime()) - note.secondsOld}});
    }
    FileManager::instance->SaveSharedTextFile(CONVERSION_TRACKING_FILE_NAME,
                                              engine::WireText({{"items", items}}));
  }
  // Throws if there is no file, so a test has to write one first.
  static std::string Text() {
    return FileManager::instance->TryLoadSharedTextFile(CONVERSION_TRACKING_FILE_NAME).value();
  }
  static std::vector<int> Left() {
    std::vector<int> left;
    const Json file = engine::ParseJson(Text());
    for (const Json& item : file["items"]) left.push_back(item["sectionId"]);
    return left;
  }
};

TEST_F(LibraryTrackingTest, TheNewestActionThatLedHereIsReportedOnce) {
  // Of the notes that lead from another game to game 1, 20 is the newest recent one and is
  // reported; 50 is removed with it unreported. 10 starts in game 1 itself and 11 leads elsewhere,
  // so both stay.
  Write({{50, CrossPromotion, kBunny, 1},
         {20, ContinuePlaying, kMouse, 1},
         {10, CrossPromotion, 1, 1},
         {11, CrossPromotion, kBunny, kMouse},
         {300, CrossPromotion, kBunny, 1},
         {301, CrossPromotion, kBunny, 1}});
  LibraryTrackingManager::OnGameStart();
  EXPECT_THAT(analytics.Take(), ElementsAre("Conversion ContinuePlaying 20 1"));
  EXPECT_THAT(Left(), ElementsAre(10, 11, 300, 301));
  // Resuming clears out what is too old: 301 goes and 300 stays, so a note of exactly 300 seconds
  // is still kept.
  LibraryTrackingManager::OnGameResume();
  EXPECT_THAT(analytics.Take(), IsEmpty());
  EXPECT_THAT(Left(), ElementsAre(10, 11, 300));
}

TEST_F(LibraryTrackingTest, ABundleConvertsWhenItsLastGameIsInstalled) {
  Write({{5, BundleCrossPromotion, 1, kBundle}});
  const std::string written = Text();
  // Two of the bundle's three games: not enough for a conversion, so the first Resume must leave
  // the note alone.
  InstallGame("bunnybakery");
  InstallGame("puppyclinic");
  Resume();
  EXPECT_EQ(Text(), written) << "a check that removes nothing writes nothing";
  InstallGame("piggypatch");
  Resume();
  EXPECT_THAT(analytics.Take(), ElementsAre("Conversion BundleCrossPromotion 5 1000001"));
  EXPECT_THAT(Left(), IsEmpty());
}

TEST_F(LibraryTrackingTest, AnActionReplacesADamagedFileInTheFormThatOtherAppsRead) {
  // Cut off in the middle, so it cannot be parsed; the new action must still be saved, in a fresh
  // file.
  FileManager::instance->SaveSharedTextFile(CONVERSION_TRACKING_FILE_NAME, "{\"items\": [");
  LibraryTrackingManager::RegisterCTA({ContinuePlaying, 3, kMouse});
  // Reading the damaged file may log errors, and the fixture fails on any that are left.
  game->TakeErrors();
  // Must read the same time as RegisterCTA did, to the millisecond, so no Frames or Wait may come
  // between the two.
  const double now = engine::Clock::UnixTime();
  // The text is compared whole, so the order of the fields counts as well. The id joins version,
  // action, section, publishing time, library type, target, source and the time in milliseconds,
  // while timeOfCTA is in seconds.
  EXPECT_EQ(Text(),
            fmt::format(
                R"({{"items":[{{"uniqueId":"10_ContinuePlaying_3_1767225600_Regular_102_Home_{}",)"
                R"("inKivocoreVersion":10,"inGameId":1,"sectionId":3,"targetGameId":102,)"
                R"("libraryPublishTimestamp":1767225600,"libraryType":1,"timeOfCTA":{},)"
                R"("userActionType":4,"source":"Home"}}]}})",
                static_cast<int64_t>(now * 1000), static_cast<int64_t>(now)));
}

}  // namespace
}  // namespace support
