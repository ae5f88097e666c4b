/*
 * Runs the home and end-of-session layouts and the first-time welcome video, and checks their
 * timing, muting and removal. Begin starts the managers if the test hasn't, reports the library as
 * ready and spawns a layout. Welcome looks the popup up afresh and is empty once it has gone.
 */
#include "engine/base/clock.h"
#include "engine/data/prefs.h"
#include "shell/home/first_time_popup.h"
#include "shell/home/scene_layouts.h"
#include "shell/library_link.h"
#include "shell/sound/background_music.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using namespace KivoCore;
using namespace testing;
using support::IsNear;

class Corners : public support::GameTest {
 protected:
  /// Makes a layout in an empty scene, without waiting for the library.
  void Begin(const std::string& layout) {
    if (!game) LaunchManagers();
    library_link.is_data_ready = [] { return true; };
    Template::Load("KivoCore/Layouts/" + layout).Spawn();
  }
  engine::Ref<FirstTimePopup> Welcome() {
    const auto all = game->All<FirstTimePopup>();
    return all.empty() ? nullptr : all.front();
  }
  static bool IsMusicMuted() {
    return BackgroundMusic::instance->Object().Get<AudioPlayer>()->Muted();
  }
};

TEST_F(Corners, TheWelcomePlaysOnceInSilenceAndLeavesByItself) {
  welcome = true;
  Begin("HomeLayout");
  game->Frames(2);
  const auto player = Welcome()->Object().GetBelow<VideoPlayer>();
  EXPECT_TRUE(IsMusicMuted());
  ASSERT_TRUE(game->WaitUntil([&] { return player->Playing(); }));
  // The popup stays for the length of the video and two seconds more, counted from the moment the
  // video plays.
  const double end = Clock::Time() + player->Length() + 2;
  ASSERT_TRUE(game->WaitUntil([&] { return !Welcome(); }, 60));
  EXPECT_NEAR(Clock::Time(), end, 0.1);
  EXPECT_FALSE(IsMusicMuted());

  HomeLayout::ShowFirstTimeUserWelcomePopupIfNeeded();
  EXPECT_FALSE(Welcome());
}

TEST_F(Corners, AWelcomeThatCannotPlayGivesUp) {
  // Puts text in place of the video, so playback can't start and only the timer closes the popup,
  // between 4.8 and 5.2 seconds.
  AddResource("video/Welcome.mp4", "no video");
  LaunchManagers();
  FirstTimePopup::Create();
  game->Wait(4.8);
  EXPECT_TRUE(Welcome());
  game->Wait(0.4);
  EXPECT_FALSE(Welcome());
  EXPECT_THAT(game->TakeErrors(), Contains("safeTimer > 5"));
}

TEST_F(Corners, MutingOneVideoMutesTheNextAndAnyOtherTapEndsTheWelcome) {
  LaunchManagers();
  for (const bool first : {true, false}) {
    FirstTimePopup::Create();
    const auto player = Welcome()->Object().GetBelow<VideoPlayer>();
    const auto icon = game->Find("Video/Mute")->Get<Image>();
    EXPECT_FALSE(icon->Enabled());
    ASSERT_TRUE(game->WaitUntil([&] { return icon->Enabled(); }));
    game->Frames();
    // The second popup comes up muted without a tap, since the choice made in the first round
    // outlives that popup.
    EXPECT_EQ(player->Muted(), !first);
    if (first) game->Tap(icon->Object());
    EXPECT_TRUE(player->Muted());
    game->Tap(*game->Find(first ? "Skip" : "Video"));
    ASSERT_FALSE(Welcome());
  }
}

TEST_F(Corners, HomeWaitsThreeSecondsAtMostForTheLibrary) {
  Begin("HomeLayout");
  // Begin had reported the library as ready; this takes it back before the first frame. The corner
  // is claimed just as early, so its button is not there when the wait runs out.
  library_link.is_data_ready = [] { return false; };
  HomeLayout::Instance->ClearBottomRight();
  game->Wait(2.9);
  EXPECT_FALSE(SceneButtonsCanvasBase::IsReady());
  game->Wait(0.3);
  EXPECT_TRUE(SceneButtonsCanvasBase::IsReady());
  EXPECT_FALSE(game->Find("MoreGamesButton")) << "its corner was claimed before";
  EXPECT_THAT(game->TakeLog(), Contains("(safeTimer > MAX_TIME_TO_WAIT"));
}

TEST_F(Corners, TheEndOfSessionButtonsHideClearAndGo) {
  Begin("EndSessionLayout");
  // Hidden before its first frame, the layout must still be hidden after its buttons have had time
  // to appear.
  EndSessionLayout::Instance->Hide();
  game->Frames(3);
  const auto root = SceneButtonsCanvasBase::Current->Object().Get<UiRoot>();
  EXPECT_FALSE(root->Enabled());
  EndSessionLayout::Instance->Show();
  EXPECT_TRUE(root->Enabled());
  EXPECT_THAT(game->Find("TopRight1")->Offset(), IsNear(-110, -170, 0)) << "clear of the notch";

  const auto button = root->Object().Find("MoreGamesButtonBottomLeft");
  ASSERT_TRUE(button);
  EndSessionLayout::Instance->ClearBottomLeft();
  game->Frames();
  EXPECT_FALSE(button);
  EndSessionLayout::Instance->HideAndDestroy();
  game->Frames();
  // Any of the three still being there makes the condition true and fails the test.
  EXPECT_FALSE(root || EndSessionLayout::Instance || SceneButtonsCanvasBase::IsReady());
}

}  // namespace
