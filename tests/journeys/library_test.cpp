// From the more-games button to another of the maker's games.

#include "library/library_test.h"

#include "engine/render/screen.h"
#include "library/tracking/library_tracking_manager.h"
#include "shell/windows/window_manager.h"
#include "support/driven_app.h"

namespace support {
namespace {

using namespace testing;

// Starts from the game's own home scene instead of the empty "Below" scene, so the way into the
// library and back is the player's own.
class LibraryJourney : public LibraryTest {
 protected:
  void OpenFromHome() {
    Launch();
    ASSERT_TRUE(game->WaitUntil([&] { return bool(game->Find("Screen/Play")); }, 30));
    // From here on the events are heard, so the first Take also holds the button's widget events.
    AwaitRefresh();
    game->Wait(1);
    // Back is pressed only when a window lies over the home scene, so that the window closes and
    // the button below can be tapped.
    if (WindowManager::instance->AreThereAnyVisibleWindows()) game->Back();
    game->Wait(1);
    ASSERT_TRUE(Shows(game->Find("MoreGamesButton/Picture"), "bunny_round.png"));
    Tap("MoreGamesButton");
    ASSERT_EQ(engine::Scenes::Active().Name(), "Library");
  }
};

TEST_F(LibraryJourney, AGameThatIsNotInstalledLeadsThroughTheGateToTheStore) {
  Install("com.android.vending");
  OpenFromHome();
  EXPECT_THAT(game->TakeSounds(), Contains("KIVO_Voice_8"));
  EXPECT_TRUE(Shows(game->Find("Tile/Picture"), "octopus_regular.png"));
  // Past frame 30 the video is surely playing, so two captures 0.4 apart have to differ.
  EXPECT_TRUE(game->WaitUntil([&] { return Player("RegularFeaturedSection").FrameNumber() > 30; }));
  const engine::Bitmap before = engine::Screen::Capture();
  game->Wait(0.4);
  EXPECT_NE(engine::Screen::Capture().pixels, before.pixels) << "the video moves";
  game->Wait(3);

  Tap("Tile");
  EXPECT_TRUE(Shows(game->Find("LibraryGameWindow/Media/Cover"), "octopus_cover.png"));
  EXPECT_EQ(TextOf("LibraryGameWindow/Action/Label"), "Get the game");
  Tap("LibraryGameWindow/Action");
  game->Back();
  game->Wait(1);
  // Backing out of the gate must open no store page.
  EXPECT_THAT(game->TakeOpened(), IsEmpty());
  ASSERT_TRUE(LibraryManager::IsSceneOpen()) << "the back key only closed the gate";

  Tap("LibraryGameWindow/Action");
  PassGate();
  EXPECT_THAT(game->TakeOpened(), ElementsAre("market://details?id=com.example.kivo.bubbleband"));
  // ElementsAre demands this exact order and nothing more. The action button was tapped twice, yet
  // one GamePageCTAClick is expected, right before PassParentalGate.
  EXPECT_THAT(
      analytics.Take(),
      ElementsAre("WidgetImpression OpenScene 3 101", "WidgetClick OpenScene 3 101",
                  "FeaturedImpression CrossPromotion -1 101", "FullVideoView CrossPromotion -1 101",
                  "GamePageImpression CrossPromotion 1 105",
                  "GamePageCTAClick CrossPromotion 1 105",
                  "PassParentalGate CrossPromotion 1 105"));
  game->Back();
  game->Frames(2);
  EXPECT_EQ(engine::Scenes::Active().Name(), "Home");
}

TEST_F(LibraryJourney, AnInstalledSiblingStartsWithoutTheGateAndFindsItsConversion) {
  const std::string sibling = "com.example.kivo.bubbleband";
  const auto arguments = SiblingArguments(options.device, server.Url(), sibling);
  // The temporary app ends with this statement, and what it leaves in the device folder makes it
  // count as installed.
  DrivenApp(arguments).Ask("wait 1");
  OpenFromHome();
  Tap("Tile");
  EXPECT_EQ(TextOf("LibraryGameWindow/Action/Label"), "Play");
  Tap("LibraryGameWindow/Action");
  EXPECT_THAT(game->TakeOpened(), ElementsAre(sibling));
  EXPECT_THAT(analytics.Take(), Each(Not(StartsWith("PassParentalGate"))));

  // Reads the shared file anew at each call, since another process changes it. A missing file
  // makes value() throw.
  const auto notes = [] {
    return engine::ParseJson(
        FileManager::instance
            ->TryLoadSharedTextFile(LibraryTrackingManager::CONVERSION_TRACKING_FILE_NAME)
            .value())["items"];
  };
  ASSERT_THAT(notes(), SizeIs(1));
  // At a start nothing expires: the note goes only by being reported.
  DrivenApp started(arguments);
  // At most 300 waits of 0.2, and the loop stops as soon as the sibling has taken its note out of
  // the file.
  for (int tries = 0; tries < 300 && !notes().empty(); ++tries) started.Ask("wait 0.2");
  EXPECT_THAT(notes(), IsEmpty());
}

}  // namespace
}  // namespace support
