/*
 * Runs the library scene against a served sample and inspects it as a player would see it: rows,
 * badges, pictures, videos, game pages and analytics events. Tests change the options and the
 * served JSON first, then call Open, which launches the game and opens the library. After that
 * they scroll, tap or call LibraryManager directly and let frames or seconds pass before looking.
 * The picture tests hold textures by weak pointers, so that the test itself does not keep them in
 * memory. LibraryScreenTest repeats one walk through the library for several screen sizes.
 */
#include "engine/render/screen.h"
#include "library/library_test.h"
#include "library/scene/library_game_item.h"
#include "library/scene/library_games_scroll.h"

namespace support {
namespace {

using namespace testing;
using namespace engine;

class LibrarySceneTest : public LibraryTest {
 protected:
  // Launches as well as opens, so whatever a test puts in options or passes to Serve has to be in
  // place before this call.
  void Open(const std::string& platform = "android") {
    options.platform = platform;
    LaunchReady();
    OpenLibrary();
  }
  SceneObject& Row(int index) const { return game->All<LibraryGamesScroll>().at(index)->Object(); }
  SceneObject& Tile(int row, int index) const {
    return Row(row).Find("Scroll/Tiles")->Child(index);
  }
  // 1 is the top of the shelves and 0 the bottom: after ScrollTo(0) the pictures of row 5 are
  // loaded, after ScrollTo(1) those of row 0. The two frames let the scene react before the caller
  // looks.
  void ScrollTo(float position) {
    game->Find("Shelves")->Get<ScrollView>()->SetVerticalPosition(position);
    game->Frames(2);
  }
};

TEST_F(LibrarySceneTest, RowsOrderBadgeAndTitleTheirGames) {
  InstallGame("bubbleband");
  Json library = Sample();
  library["games"][1]["isEditorChoice"] = true;
  // Only "{0}" is a placeholder. With the country name "Ab{0}" the title becomes "Ab{0} {1} {:n}
  // {Ab{0}": the other braces stay as they are, and the inserted name is not searched again, which
  // would otherwise never end.
  library["localizationTexts"].push_back({{"key", "odd"}, {"value", "{0} {1} {:n} {{0}"}});
  library["regularStructure"]["sections"][2]["titleTextKey"] = "odd";
  // This section comes after the one given the odd title, so Row(2) below still means that one
  // even though a row is missing.
  library["regularStructure"]["sections"][3]["games"] = Json::array();
  library["countryLocalizedName"] = "Ab{0}";
  Serve(library);
  Open("ios");

  EXPECT_THAT(game->All<LibraryGamesScroll>(), SizeIs(5)) << "an empty section has no row";
  EXPECT_TRUE(Shows(Tile(0, 0).Find("Picture"), "friends_regular.png")) << "bundles come first";
  EXPECT_TRUE(Shows(Tile(0, 1).Find("Picture"), "octopus_regular.png")) << "not the featured game";
  EXPECT_TRUE(Tile(0, 1).Find("PlayMark")->Active());
  EXPECT_FALSE(Tile(0, 2).Find("PlayMark")->Active());
  // A label that is not active in the scene counts as no badge, whatever text it holds.
  const auto badge = [&](int index) {
    const auto label = Tile(0, index).Find("Badge/Text");
    return label->ActiveInScene() ? label->Get<Text>()->text : "";
  };
  EXPECT_THAT((std::vector{badge(2), badge(4), badge(5), badge(6)}),
              ElementsAre("Our pick", "Top 10", "", "NEW"));
  EXPECT_EQ(Row(2).Find("Title")->Get<Text>()->text, "Ab{0} {1} {:n} {Ab{0}");
  // Tile indexes start at 0 and the numbers shown at 1, so tile 9 carries "10".
  EXPECT_EQ(Tile(2, 9).Find("Number")->Get<Image>()->sprite->name, "10");
}

TEST_F(LibrarySceneTest, OnlyThePicturesNearTheViewStayInMemory) {
  Open();
  const auto picture = Tile(0, 0).Find("Picture");
  ASSERT_TRUE(Shows(picture, "octopus_regular.png"));
  EXPECT_FALSE(Tile(5, 0).Find("Picture")->Get<Image>()->sprite);
  // Weak, so that expired() and lock() tell whether the scene still holds the texture.
  const std::weak_ptr<Texture> texture = picture->Get<Image>()->sprite->texture;
  ASSERT_TRUE(game->WaitUntil([&] { return Player("RegularFeaturedSection").Playing(); }));

  ScrollTo(0);
  EXPECT_FALSE(Player("RegularFeaturedSection").Playing());
  // Shorter than the time a picture outlives its place in view. With the second waited after
  // scrolling back, 2.5 seconds have gone by since it left, the span that frees it further down; a
  // release not called off on its return would therefore show in the next check.
  game->Wait(1.5);
  ScrollTo(1);
  game->Wait(1);
  EXPECT_EQ(picture->Get<Image>()->sprite->texture, texture.lock()) << "it came back in time";
  EXPECT_TRUE(Player("RegularFeaturedSection").Playing());

  ScrollTo(0);
  game->Wait(2.5);
  EXPECT_FALSE(picture->Get<Image>()->sprite);
  EXPECT_TRUE(Shows(Tile(5, 0).Find("Picture"), "frog_regular.png"));
  EXPECT_FALSE(texture.expired()) << "the fourth row shows the same picture";
  ScrollTo(1);
  EXPECT_TRUE(Shows(picture, "octopus_regular.png"));
  // No other row holds this picture, so here the texture itself must go, unlike the first one,
  // which lost only its sprite.
  const std::weak_ptr<Texture> last = Tile(5, 0).Find("Picture")->Get<Image>()->sprite->texture;
  game->Wait(2.5);
  EXPECT_TRUE(last.expired());
}

TEST_F(LibrarySceneTest, APageShowsNothingOfTheGameBefore) {
  Open();
  LibraryManager& library = *LibraryManager::Instance;
  library.ShowGameWindow(kMouse, 1);
  // The cover gives way once the page's video can be seen, which takes a while; the featured row's
  // video must have stopped by then.
  ASSERT_TRUE(game->WaitUntil([&] { return !game->Find("LibraryGameWindow/Media/Cover"); }));
  EXPECT_TRUE(Player("LibraryGameWindow").Playing());
  EXPECT_FALSE(Player("RegularFeaturedSection").Playing());

  // The first of these is still being decoded when the second is asked for.
  library.ShowGameWindow(106, 1);
  // The page must end up with the second game's cover although the first one's decoding may finish
  // later. The video of kMouse must be gone too, both from the player and from the image that
  // showed it.
  library.ShowGameWindow(110, 1);
  game->Wait(2);
  EXPECT_TRUE(Shows(game->Find("LibraryGameWindow/Media/Cover"), "owl_cover.png"));
  EXPECT_FALSE(Player("LibraryGameWindow").Prepared());
  EXPECT_FALSE(game->Find("LibraryGameWindow/Media/Video")->Get<RawImage>()->texture);
  EXPECT_EQ(game->Find("Skills")->ChildCount(), 2);
  // Only a weak pointer is kept, so the lock on the next line yields a texture only while some
  // other owner holds it.
  const std::weak_ptr<Texture> left =
      FileManager::instance->TryLoadSharedTexture(TextureName(SampleUrl("fox_cover.png")));
  EXPECT_THAT(left.lock()->name, Not(HasSubstr("Async"))) << "the late picture was not kept";

  Tap("LibraryGameWindow/Header/Back");
  EXPECT_TRUE(Player("RegularFeaturedSection").Playing());
}

TEST_F(LibrarySceneTest, ItOpensOnceAndReportsEachEventOnceAnOpening) {
  std::string told;
  // Starts without the usual first scene, so that both subscriptions exist before the Loader is
  // spawned and no opening can be missed.
  Launch(app::Game::Begin::Nothing);
  LibraryManager::OnSceneOpen.Subscribe(*game, [&] { told += "open "; });
  LibraryManager::OnSceneClose.Subscribe(*game, [&] { told += "close "; });
  Spawn(R"({"components": {"Loader": {}}})");
  AwaitRefresh();
  for (int opening = 0; opening < 2; ++opening) {
    OpenLibrary();
    // The library is already open, so this second call must do nothing but log the error expected
    // below.
    LibraryManager::OpenScene(LibraryType::Regular, Scenes::Mode::Replace);
    EXPECT_THAT(game->TakeErrors(), ElementsAre("LibraryManager.Instance != null"));
    // Section 4 is asked for twice but gives one impression, and 5 gives its own. Both openings
    // expect the same list, so what has been reported is forgotten when the library closes.
    for (const int section : {4, 4, 5}) LibraryManager::Instance->ShowGameWindow(1, section);
    game->Frames();
    // The running game's own page leads back to it.
    opening == 0 ? game->Back() : Tap("LibraryGameWindow/Action");
    game->Frames(2);
    EXPECT_FALSE(LibraryManager::IsSceneOpen());
    EXPECT_THAT(Scenes::Loaded(), SizeIs(1));
    std::vector<std::string> heard = analytics.Take();
    // Only the second opening leaves by the page's button and so has this click; without it both
    // rounds can be held against one list.
    std::erase(heard, "GamePageCTAClick ContinuePlaying 5 1");
    EXPECT_THAT(heard, ElementsAre("FeaturedImpression CrossPromotion -1 101",
                                   "GamePageImpression ContinuePlaying 4 1",
                                   "GamePageImpression ContinuePlaying 5 1", "Back to Below"));
  }
  EXPECT_EQ(told, "open close open close ");
  EXPECT_THAT(game->TakeOpened(), IsEmpty());
}

class LibraryScreenTest : public LibrarySceneTest,
                          public WithParamInterface<std::pair<int, int>> {};

TEST_P(LibraryScreenTest, RowsSpanTheScreenAndABundleLeadsThroughTheGateToItsPage) {
  // Width and height. The engine reads them at launch, so they must be set before Open.
  options.engine.screen = {GetParam().first, GetParam().second};
  Open("ios");
  for (int row = 0; row < 6; ++row) {
    const Box view = Row(row).Find("Scroll")->WorldBounds(), tile = Tile(row, 0).WorldBounds();
    EXPECT_NEAR(view.max.x, Screen::WorldArea().max.x, 0.01) << row;
    // Strict on both sides: a tile that touches the edge of its scroll view fails as well.
    EXPECT_TRUE(tile.min.y > view.min.y && tile.max.y < view.max.y) << row;
    EXPECT_GT(tile.min.y, Row(row).WorldBounds().min.y) << row;
  }

  // The page opened last is the last child of the canvas. Its name is looked up at each tap, so
  // that the path leads to that page's buttons and not to those of another page.
  const auto topPage = [&] { return game->Find("LibraryCanvas")->Children().back()->name; };
  LibraryManager::Instance->ShowGameWindow(kBunny, 1);
  game->Frames();
  Tap(topPage() + "/Header/Back");
  LibraryManager::Instance->ShowGameWindow(kBundle, 1);
  EXPECT_TRUE(Shows(game->Find("Members")->Child(2).Find("Picture"), "pig_icon.png"));
  Tap(topPage() + "/Action");
  EXPECT_THAT(game->TakeOpened(), IsEmpty());
  PassGate();
  EXPECT_THAT(game->TakeOpened(), ElementsAre("https://ios-store.invalid/app-bundle/id1000001"));
  // Other events may stand between these two, so only their presence is checked.
  EXPECT_THAT(analytics.Take(), IsSupersetOf({"GamePageCloseClick CrossPromotion 1 101",
                                              "PassParentalGate BundleCrossPromotion 1 1000001"}));
}

TEST_F(LibrarySceneTest, ImagesGoneBeforeTheirSharedPictureFreeItOnce) {
  Open();
  std::vector<engine::Ref<SceneObject>> holders;
  for (int i = 0; i < 2; ++i) {
    SceneObject& holder = SceneObject::Create("Holder", game->Find("LibraryCanvas"));
    // Both images ask for the same address, so they share one picture; one frame later both are
    // destroyed, while the request may still be under way.
    LibraryManager::Instance->AssignTextureToImage(engine::Ref<Image>(holder.Add<Image>()),
                                                   SampleUrl("frog_regular.png"), {});
    holders.emplace_back(holder);
  }
  game->Frames(1);
  for (const engine::Ref<SceneObject>& holder : holders) holder->Destroy();
  game->Wait(1);  // The fixture fails on any error logged.
}

// Three portrait sizes and the same three turned on their side.
INSTANTIATE_TEST_SUITE_P(Library, LibraryScreenTest,
                         Values(std::pair{473, 1024}, std::pair{576, 1024}, std::pair{768, 1024},
                                std::pair{1024, 768}, std::pair{1024, 576}, std::pair{1024, 473}));

}  // namespace
}  // namespace support
