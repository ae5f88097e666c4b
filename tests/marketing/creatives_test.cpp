/*
 * Puts creatives on the game's screens and checks their widgets, pop-ups and pages, the actions
 * behind them and what is tracked. A test describes creatives as JSON with Item or AutoPop, hands
 * them to the server with Offer and then visits a scene, where they appear. WidgetAt tells which
 * creative holds a slot in a corner, Popped which one is in front. Further tests cover broken or
 * late data, the parental gate, stored pictures and the video, sound and countdown components.
 * Much depends on order, since cool-downs, freed slots and finished creatives carry over from one
 * visit to the next.
 */
#include "engine/media/audio_player.h"
#include "library/store/rate_app.h"
#include "marketing/marketing_test.h"
#include "marketing/views/creative_window.h"
#include "shell/sound/background_music.h"

namespace support {
namespace {

using namespace testing;
using enum Corner;

class Creatives : public MarketingTest {
 protected:
  // A creative that opens by itself when the player comes from gameplay, and again only after a
  // cool-down of 100 seconds. Its widget stays away until the pop-up has been shown.
  static Json AutoPop(int id, const std::string& corner) {
    return Item("CrossPromotion", id, R"({"hasPopup": true, "ctaType": "Popup",
      "showPopupFirst": true, "autoPopSources": ["gameplay"], "autoPopCooldown": 100,
      "widgetAreaType": ")" + corner + "\"}");
  }
  /// The id of the creative whose pop-up or page is in front, or 0.
  static int Popped() {
    // The cast gives null both when no window is open and when the window in front is of another
    // kind, so 0 does not mean that the screen is free; AnyWindow checks that.
    const auto* popup =
        dynamic_cast<ICreativePopup*>(WindowManager::instance->GetActiveWindow().Get());
    return popup ? popup->MyCreativeModel()->data->id : 0;
  }
  void Dismiss() {
    game->Back();
    Settle();
  }
  // Everything offered comes from one file, so the ids from 11 to 23 in the tests below are those
  // given there. iOS is chosen because the store links expected are in its form.
  void LaunchWithEveryKind() {
    options.platform = "ios";
    OfferFile(
        *engine::Files::Read(server::Options::ForGame({}).files / "creatives/every_kind.json"));
    LaunchReady();
  }
};

class CreativesOnScreens : public Creatives, public WithParamInterface<engine::Size> {};
INSTANTIATE_TEST_SUITE_P(, CreativesOnScreens,
                         Values(engine::Size(473, 1024), engine::Size(1024, 768)));

TEST_P(CreativesOnScreens, EveryKindLeadsToItsStorePageOnlyThroughTheGate) {
  options.engine.screen = GetParam();
  LaunchWithEveryKind();
  Enter("Home");
  // area is the corner and slot to tap, store the end of the link that must open, staysOpen
  // whether the window outlives its action. The order matters, since a finished creative gives up
  // its slot to the next one.
  const struct {
    int id;
    std::string area, store;
    bool staysOpen;
  } cases[] = {{11, "BottomLeft1", "app/id103", false},
               {12, "BottomLeft1", "app/id105", false},  // It has moved into the free slot.
               {13, "BottomRight2", "app-bundle/id1000001", true},
               {14, "TopLeft1", "app-bundle/id1000001", false},
               {15, "TopRight1", "app/id1", false}};
  for (const auto& [id, area, store, staysOpen] : cases) {
    SCOPED_TRACE(id);
    Tap(area);
    Tap("Action");
    // Back closes only the gate. The window beneath must still be there, with nothing opened, so
    // that the action can be tried again.
    Dismiss();
    EXPECT_THAT(game->TakeOpened(), IsEmpty());
    ASSERT_TRUE(AnyWindow());

    Tap("Action");
    PassGate();
    // The rating has a window of its own after the gate, and the store opens only once that is
    // answered.
    if (id == 15) Tap("Content/Rate");
    Settle();
    EXPECT_THAT(game->TakeOpened(), ElementsAre(EndsWith(store)));
    EXPECT_EQ(Notes().back()["creativeId"], id);
    const auto event = [id](const char* name) { return fmt::format("{} {}", id, name); };
    // The action was tapped twice, yet there is one PopupCTAClick: the attempt given up at the
    // gate is not counted.
    EXPECT_THAT(TakeCreativeEvents(),
                ElementsAre(event("WidgetClick"), event("PopupImpression"), event("PopupCTAClick"),
                            event("PassParentalGate")));
    ASSERT_EQ(AnyWindow(), staysOpen);
    if (!staysOpen) continue;
    Tap("Body/Close");
    EXPECT_THAT(TakeCreativeEvents(), ElementsAre(event("PopupCloseClick")));
  }
  // One note for each case, so the attempts that were given up left none.
  EXPECT_THAT(Notes(), SizeIs(5));
  ComeTo("Home");
  EXPECT_EQ(WidgetAt(TopRight, 1), 0) << "the rating is not asked for again";
}

TEST_F(Creatives, PlayNextFreesItsSlotAndTheLibraryOpensByItself) {
  LaunchWithEveryKind();
  ComeTo("Snapshot");
  // Number 22 opens by itself on arrival; its widget takes the corner, where the button for more
  // games is then missing.
  ASSERT_EQ(Popped(), 22);
  EXPECT_FALSE(game->Find("MoreGamesButtonBottomLeft"));
  Tap("Frame/Close");
  EXPECT_EQ(WidgetAt(BottomLeft, 1), 22);

  std::vector<int> chosen;
  CreativeCTA::OnPlayNextClickAction.Subscribe(*game,
                                               [&](int number) { chosen.push_back(number); });
  EXPECT_EQ(TextOf("CreativeWidgetPlayNext/Look/Text"), "Next");
  // Number 23 waits in the second slot and moves into the first when PlayNext has been used and
  // goes.
  EXPECT_EQ(WidgetAt(TopLeft, 2), 23);
  Tap("CreativeWidgetPlayNext");
  EXPECT_THAT(chosen, ElementsAre(1));
  EXPECT_EQ(WidgetAt(TopLeft, 1), 23);

  Enter("Home");
  // Nothing was tapped here: entering Home was enough. The widgets are gone because the library
  // has taken the place of their scene.
  EXPECT_TRUE(LibraryManager::IsSceneOpen());
  EXPECT_THAT(game->All<CreativeView>(), IsEmpty());
}

TEST_F(Creatives, AutoPopsKeepToTheBudgetTheCoolDownAndTheirSources) {
  const std::vector list{AutoPop(1, "BottomRight"), AutoPop(2, "TopLeft"), AutoPop(3, "TopRight")};
  // The 2 is how many may open by themselves on one visit, so the third has to wait.
  Offer(list, 2);
  LaunchReady();
  Enter("Home");
  EXPECT_EQ(Popped(), 0) << "not from a listed scene";
  EXPECT_FALSE(game->Find("MoreGamesButton"));

  // Unlike the visit before, this one arrives from gameplay, which is the source the creatives
  // list.
  ComeTo("Home");
  for (const int id : {1, 2}) {
    EXPECT_EQ(Popped(), id);
    Dismiss();
  }
  EXPECT_FALSE(AnyWindow());
  // The third has neither popped up nor got its widget, because it must show its pop-up first.
  EXPECT_THAT((std::vector{WidgetAt(BottomRight, 1), WidgetAt(TopLeft, 1), WidgetAt(TopRight, 1)}),
              ElementsAre(1, 2, 0));

  ComeTo("Home");
  EXPECT_EQ(Popped(), 3) << "the others are cooling down";
  // One second more than the cool-down, so number 1 may open again.
  engine::Clock::Skip(101);
  ComeTo("Home");
  EXPECT_EQ(Popped(), 1);
  Tap("Action");
  PassGate();
  // The budget would allow number 2 as well, but the player has followed an action and must not
  // meet another pop-up.
  EXPECT_FALSE(AnyWindow()) << "an action ends the queue";
  EXPECT_EQ(WidgetAt(BottomRight, 1), 0);

  // A window already in front holds back the pop-ups, though not the widgets.
  WindowManager::instance->ShowErrorMessage("In the way");
  ComeTo("Home");
  EXPECT_EQ(Popped(), 0);
  EXPECT_EQ(WidgetAt(TopLeft, 1), 2);
}

TEST_F(Creatives, NoneOpensBehindTheParentalGate) {
  Offer({Item("LibraryScene", 7,
              R"({"hasWidget": false, "showPopupFirst": true, "autoPopSources": ["gameplay"]})")},
        1);
  LaunchReady();
  Enter("GamePlay");
  // Where the gate leads, a library that had opened on top would be unloaded unclosed.
  engine::Scenes::Load("Home");
  // Opened right after Home is loaded and before any frame has run, so the gate is there when the
  // creative looks for its chance.
  WindowManager::instance->OpenPerentalControlWithAction([] { engine::Scenes::Load("GamePlay"); });
  Settle();
  EXPECT_FALSE(LibraryManager::IsSceneOpen());
  PassGate();
  EXPECT_EQ(engine::Scenes::Active().Name(), "GamePlay");

  // The same offer without a gate does open the library, which shows that the gate was what held
  // it back.
  ComeTo("Home");
  EXPECT_TRUE(LibraryManager::IsSceneOpen());
}

TEST_F(Creatives, ASecondSlotMovesUpOnlyWhereNoButtonIs) {
  // Both ask for the second slot. The left corner is free, so the first moves up; in the right one
  // the button for more games keeps the first slot. The second corner is written in lower case and
  // must be recognised all the same.
  Offer({Item("RateUs", 1, R"({"widgetAreaTypeOrder": 2})"),
         Item("RateUs", 2, R"({"widgetAreaTypeOrder": 2, "widgetAreaType": "bottomright"})")});
  LaunchReady();
  Enter("Home");
  EXPECT_EQ(WidgetAt(BottomLeft, 1), 1);
  EXPECT_EQ(WidgetAt(BottomRight, 2), 2);
  EXPECT_TRUE(game->Find("MoreGamesButton"));
}

TEST_F(Creatives, NoneShowsInReviewOrAfterItsSceneHasGone) {
  Offer({Item("RateUs", 1)});
  LaunchReady();
  // Holds back the server's answer until the scene that asked for it has been loaded anew; when it
  // comes at last, it must show nothing.
  server.Hang("analytics_event");
  Enter("Home");
  Enter("Home");  // The same role again: no new event.
  server.Behave();
  Settle();
  EXPECT_THAT(game->All<CreativeView>(), IsEmpty());

  // The flag switches review on for the running game, which learns of it when it resumes.
  ServeText("ALREADY_UP_TO_DATE", true);
  Resume(2000);
  ComeTo("Home");
  EXPECT_THAT(game->All<CreativeView>(), IsEmpty());
}

TEST_F(Creatives, BrokenOnesLeaveTheScreenUsable) {
  LaunchReady();
  // Has no braces, so that it can be joined to other keys; a literal placed before it must end in
  // a comma.
  const std::string popsUp = R"("hasPopup": true, "showPopupFirst": true, "hasWidget": false,
                                "autoPopSources": ["GamePlay"], "autoPopCooldown": -1)";
  const Json broken[] = {
      Item("RateUs", 1, R"({"widgetFrameUrl": "{files}/missing.png"})"),
      Item("RateUs", 2, R"({"popupFrameUrl": "{files}/library_en.json", )" + popsUp + "}"),
      Item("RateUs", 3, R"({"closeButtonImageUrl": "", )" + popsUp + "}"),
      Item("RateUs", 4, R"({"popupFrameUrl": "file:///etc/hostname", )" + popsUp + "}"),
      Item("PlayNext", 5, "{" + popsUp + "}"),
      Item("PlayNext", 6),
      Item("LibraryScene", 7),
      Item("CrossPromotion", 8, R"({"games": [{"gameId": 105}]})"),
      Item("CrossPromotion", 9, R"({"games": {"gameId": []}})"),
  };
  // Each is offered alone, so that no other can be the source of the error. Reaching the next
  // scene with a tap proves that no empty window was left over the screen.
  for (const Json& item : broken) {
    SCOPED_TRACE(item.dump());
    Offer({item}, 1);
    ComeTo("Home");
    EXPECT_THAT(game->TakeErrors(), Not(IsEmpty()));
    EXPECT_THAT(game->All<CreativeView>(), IsEmpty());
    Tap("Screen/Play");
    EXPECT_EQ(engine::Scenes::Active().Name(), "CharacterSelection");
  }
}

TEST_F(Creatives, APopupWhosePictureNeverComesGivesUp) {
  // The close button's picture is held back, so the pop-up can open but not finish loading.
  server.Hang("/files/creative_close.png");
  Offer({AutoPop(1, "TopLeft")}, 1);
  LaunchReady();
  ComeTo("Home");
  EXPECT_EQ(Popped(), 1);
  EXPECT_TRUE(game->Find("CreativePopupCrossPromotion/Spinner"));
  // Long enough for the pop-up to give up. It closes by itself, but its widget stays on the
  // screen.
  game->Wait(2);
  EXPECT_FALSE(AnyWindow());
  Tap("CreativeWidgetCrossPromotion");
  EXPECT_FALSE(AnyWindow()) << "the widget waits for its pop-up's pictures";
  // The held-back picture can now arrive, and the same widget opens its pop-up without a new
  // visit.
  server.Behave();
  Settle();
  Tap("CreativeWidgetCrossPromotion");
  EXPECT_EQ(Popped(), 1);
}

TEST_F(Creatives, AnActionThatFailsIsNotTrackedAndItsWidgetStays) {
  options.platform = "ios";
  Json library = Sample();
  // A link with the file scheme is refused, as the store tests show, so the action behind it fails
  // only after the tap.
  library["games"].back()["platforms"]["ios"]["storeUrl"] = "file:///etc/passwd";
  Serve(library);
  LaunchReady();
  const Json failing[] = {
      Item("CrossPromotion", 1, R"({"ctaType": "7"})"),
      Item("PlayNext", 2,
           R"({"hasPopup": true, "options": [{"imageUrl": "{files}/row_star.png"}]})"),
      Item("BundleCrossPromotion", 3, R"({"ctaType": "Popup",
           "bundles": [{"bundleId": 1000001, "assets": {"widget": "{files}/fox_cover.png"}}]})"),
  };
  for (const Json& item : failing) {
    SCOPED_TRACE(item.dump());
    Offer({item});
    ComeTo("Home");
    Tap("BottomLeft1");
    // Some of these actions fail before the gate appears, so it is passed only if its keys are
    // there.
    if (game->Find("Key1")) PassGate();
    EXPECT_THAT(game->TakeErrors(), Not(IsEmpty()));
    // A successful action would have removed the widget; after a failure the player can still try
    // again.
    EXPECT_EQ(WidgetAt(BottomLeft, 1), item["data"]["id"]);
  }
  EXPECT_THAT(game->TakeOpened(), IsEmpty());
  EXPECT_THAT(Notes(), IsEmpty());
}

TEST_F(Creatives, APagesVideoSilencesTheGameUntilThePageGoes) {
  LaunchWithEveryKind();
  Enter("Home");
  Tap("BottomLeft1");
  const auto music = BackgroundMusic::instance->Object().Get<engine::AudioPlayer>();
  // The mute comes with the video and not with the page, so the test waits for it; by then the
  // video has replaced the cover.
  EXPECT_TRUE(game->WaitUntil([&] { return music->Muted(); }));
  EXPECT_FALSE(game->Find("Media/Cover"));
  Dismiss();
  EXPECT_FALSE(music->Muted());
}

TEST_F(Creatives, PicturesThatTheNextVisitDoesNotNeedAreDeleted) {
  LaunchReady();
  const auto stored = [this](const std::string& file) {
    return FileManager::instance->SharedTextureExists(TextureName(SampleUrl(file)));
  };
  // Two games take turns in one widget, so the picture of the one not shown must be kept for a
  // later visit.
  const Json rotation = Item("CrossPromotion", 3, R"({"widgetAreaType": "TopRight", "games": [
    {"gameId": 106, "assets": {"widget": "{files}/creative_fox_widget.png"}},
    {"gameId": 107, "assets": {"widget": "{files}/creative_pig_widget.png"}}]})");
  Offer({Item("RateUs", 1), rotation,
         Item("RateUs", 2,
              R"({"widgetAreaType": "TopLeft", "widgetFrameUrl": "{files}/fox_icon.png"})")});
  ComeTo("Home");
  ASSERT_TRUE(stored("creative_rate_widget.png"));
  // Both RateUs creatives are gone from this offer, so their pictures are no longer needed by any
  // creative. Only the one that the library does not use may be deleted.
  Offer({rotation});
  ComeTo("Home");
  EXPECT_FALSE(stored("creative_rate_widget.png"));
  EXPECT_TRUE(stored("creative_fox_widget.png")) << "the rotation comes back to it";
  EXPECT_TRUE(stored("fox_icon.png")) << "the library needs it";
}

TEST_F(Creatives, ATemplateMayHaveAVideoASoundAndACountdown) {
  // 90100 seconds are one day (86400), one hour (3600), one minute and 40 seconds, so the clock
  // starts at 1.01:01:40. The check below leaves out the last digit and expects it to have run for
  // one to ten seconds.
  Offer({Item("RateUs", 1, R"({"offerDuration": 90100})")});
  LaunchReady();
  Enter("Home");
  const CreativeModelPtr model = game->All<CreativeView>().at(0)->MyModel;
  // A stand-alone object with the three components, wired by hand below to the creative's model,
  // player and sound. "Go" starts inactive, so Find does not see it until the video component
  // shows it.
  const engine::SceneObject& extras = Spawn(R"({"children": [
    {"name": "Clock", "components": {"Text": {}, "CreativeTimerComponent": {}}},
    {"name": "Tune", "components": {"CreativeAudioComponent": {}}},
    {"name": "Film", "components": {"RawImage": {}, "CreativeVideoComponent": {"_playVideoButton": "Go"}},
     "children": [{"name": "Go", "active": false}]}]})");
  CreativeManager& manager = *CreativeManager::Instance;
  const std::string url = SampleUrl("bunny.mp4");
  manager.CreateVideoPlayerForCreativeModel(model, url, true);
  // There is no such sound, which must end in a logged error and not disturb the rest.
  manager.DownloadAudioClipFromUrlIfNeeded(SampleUrl("missing.mp3"));
  const auto player = manager.GetVideoPlayerForCreativeModel(model);
  extras.GetBelow<CreativeVideoComponent>()->Init(player, true);
  extras.GetBelow<CreativeAudioComponent>()->Init(SampleUrl("missing.mp3"));
  extras.GetBelow<CreativeTimerComponent>()->Init(model);
  EXPECT_THAT(TextOf("Clock"), StartsWith("1.01:01:3"));

  // The button appears when the video is ready but not playing; a click on it starts the player.
  ASSERT_TRUE(game->WaitUntil([&] { return bool(game->Find("Film/Go")); }));
  EXPECT_FALSE(player->Playing());
  extras.GetBelow<CreativeVideoComponent>()->OnPlayVideoButtonClick();
  EXPECT_TRUE(player->Playing());
  Settle();
  EXPECT_THAT(game->TakeErrors(), Contains("audioClip is null!"));

  // The full duration has passed, so the offer is over and its widget must go without a new visit.
  engine::Clock::Skip(90100);
  game->Frames(2);
  EXPECT_EQ(WidgetAt(BottomLeft, 1), 0);
  Enter("GamePlay");
  // The player belonged to the creative's visit: leaving the scene destroys it, and the reference
  // held here becomes empty.
  EXPECT_FALSE(player);
}

}  // namespace
}  // namespace support
