/*
 * Checks how the library's description and pictures are refreshed from the server at starts and
 * resumes. The tests shape the server's reply, start or resume the game, and then look at the last
 * request, the description in use and the stored pictures. State from an earlier start comes from
 * a separate process on the same device folder. The reply has to be set before the launch or
 * resume that is to fetch it.
 */
#include "core/files/android_file_manager.h"
#include "engine/data/prefs.h"
#include "library/library_test.h"
#include "support/driven_app.h"

namespace support {
namespace {

using namespace testing;
using engine::Json;

class LibraryDataTest : public LibraryTest {
 protected:
  // Goes through the same URL-to-name mapping as the game, and looks in the shared files.
  bool IsStored(const std::string& file) const {
    return FileManager::instance->SharedTextureExists(TextureName(SampleUrl(file)));
  }
  // Needs at least one get_library request to have arrived, as back() on an empty list is
  // undefined.
  Json LastRequest() const { return server.Payloads("get_library").back()["library_data"]; }

  /// Another process starts on this device, and quits when its refresh has ended.
  void RunEarlierStart() {
    DrivenApp app({"--device", options.device, "--server", server.Url(), "--locale", "en-US"});
    // The pref with the required texture names serves as the sign that the refresh has ended. The
    // wait is at most 600 times 0.2, or 120.
    for (int tries = 0; tries < 600; ++tries) {
      app.Ask("wait 0.2");
      if (app.Ask("state")["prefs"].contains(
              LibraryDataManager::Keys::LAST_REQUIRED_TEXTURE_NAMES)) {
        return;
      }
    }
    FAIL() << "its refresh never ended";
  }
};

TEST_F(LibraryDataTest, ASecondStartIsUpToDateAndDownloadsNoPicture) {
  RunEarlierStart();
  EXPECT_EQ(LastRequest()["date_modified"], "built-in");
  const std::vector<std::string> fetched = server.Files();
  // Guards the comparison below, which two nearly empty lists would also pass.
  ASSERT_GT(fetched.size(), 50u);

  LaunchReady();
  EXPECT_THAT(game->TakeLog(), Contains(HasSubstr("result[Ok] isAlreadyUpToDate[True]")));
  EXPECT_FALSE(LastRequest().contains("did_user_change_settings"));
  EXPECT_EQ(server.Files(), fetched);
  OpenLibrary();
  EXPECT_TRUE(Shows(game->Find("Tile/Picture"), "octopus_regular.png"));
}

TEST_F(LibraryDataTest, ANewBuildStartsFromItsOwnDescriptionAndTellsOfANewLanguage) {
  RunEarlierStart();
  // With another version code the request says "built-in" again, although the earlier start had
  // already fetched a description.
  options.engine.settings["bundleVersionCode"] = "2";
  options.locale = "de-DE";
  LaunchReady();
  // Compares the text itself, so the order of the keys counts as well.
  EXPECT_EQ(engine::WireText(LastRequest()),
            R"({"did_user_change_settings":"1","language_code":"de","country_code":"DE",)"
            R"("date_modified":"built-in"})");
  EXPECT_EQ(CurrentLibrary().GetLocalizationText("play_cta"), "Spielen");
}

TEST_F(LibraryDataTest, AChangedDescriptionDeletesThePicturesThatItNoLongerNeeds) {
  Serve(Sample());
  LaunchReady();
  ASSERT_TRUE(IsStored("bunny_icon.png"));

  Json changed = Sample("second");
  // Only this icon changes. The old one is then named nowhere and goes, while bunny_round.png is
  // still in use and stays.
  changed["games"][1]["iconUrl"] = SampleUrl("friends_icon.png");
  Serve(changed);
  Resume(600);
  EXPECT_EQ(CurrentLibrary().dateModified, "first") << "it is too early to ask again";
  // Together with the 600 before, 1800 seconds have now passed since the last request, which is
  // enough to ask again.
  Resume(1200);
  EXPECT_EQ(CurrentLibrary().dateModified, "second");
  EXPECT_FALSE(IsStored("bunny_icon.png"));
  EXPECT_TRUE(IsStored("friends_icon.png"));
  EXPECT_TRUE(IsStored("bunny_round.png"));
}

TEST_F(LibraryDataTest, AnUnreadableDescriptionLeavesTheOldInPlace) {
  Serve(Sample());
  LaunchReady();
  const std::string stored = engine::Prefs::GetText(LibraryDataManager::Keys::DATA);
  bool inReview = false;
  // Each text is paired with the start of its error: cut-off JSON, a wrong type, a missing date
  // and nothing at all.
  for (const auto& [text, error] : std::vector<std::pair<std::string, std::string>>{
           {"{\"games\": [", "Failed to parse libraryJson[{\"games\": []"},
           {R"({"games": 7, "dateModified": "x"})", "Failed to parse libraryJson["},
           {"{}", "libraryData.dateModified is null or empty!"},
           {"", "libraryJson is null or empty!"}}) {
    // The flag flips on each pass, so seeing it arrive proves that the reply was read though its
    // library was refused.
    ServeText(text, inReview = !inReview);
    Resume(1800);
    EXPECT_THAT(game->TakeErrors(), Contains(StartsWith(error)));
    EXPECT_EQ(CurrentLibrary().dateModified, "first");
    EXPECT_EQ(engine::Prefs::GetText(LibraryDataManager::Keys::DATA), stored);
    EXPECT_TRUE(IsStored("bunny_icon.png"));
    EXPECT_EQ(Data().IsGameInReview(), inReview) << "the switches count all the same";
  }
}

TEST_F(LibraryDataTest, AFailedPictureIsTriedAgainAtTheNextResume) {
  Json library = Sample();
  library["games"][1]["iconUrl"] = SampleUrl("missing.png");
  Serve(library);
  LaunchReady();
  EXPECT_THAT(game->TakeErrors(), Not(IsEmpty()));
  Serve(Sample("mended"));
  // No time is skipped here, so it is the failed picture and not the interval that lets the game
  // ask again.
  Resume();
  EXPECT_TRUE(IsStored("bunny_icon.png"));
}

TEST_F(LibraryDataTest, ANewHolderOfTheSharedFilesAbandonsThePassForAnother) {
  // Not LaunchReady, which would wait for the downloads to end; the event has to arrive in the
  // middle of them.
  LaunchManagers();
  ASSERT_TRUE(game->WaitUntil([] { return Data().IsReady(); }, 60));
  ASSERT_TRUE(Data().IsDownloadEverythingInProgress());
  AndroidFileManager::OnChangedSavingFilesAppsPackageAction.Raise();
  AwaitRefresh();
  // One request from the abandoned pass and one from the pass that replaced it.
  EXPECT_THAT(server.Requests("get_library"), SizeIs(2));
  EXPECT_TRUE(IsStored("row_star.png"));
}

TEST_F(LibraryDataTest, InstallsAreNoticedAtAResume) {
  options.platform = "ios";
  InstallGame("bunnybakery");
  InstallGame("puppyclinic");
  LaunchReady();
  // Installed while the game runs, so 107 is missing from the list until the resume. The bundle
  // counts as installed only then, too.
  InstallGame("piggypatch");
  EXPECT_THAT(Data().GetInstalledGames(), ElementsAre(1, 101, 104));
  EXPECT_FALSE(Data().IsGameBundleInstalled(kBundle));
  Resume();
  EXPECT_THAT(Data().GetInstalledGames(), ElementsAre(1, 101, 104, 107));
  EXPECT_TRUE(Data().IsGameBundleInstalled(kBundle));
}

}  // namespace
}  // namespace support
