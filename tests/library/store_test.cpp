/*
 * Checks how the game leaves for a store: by a game's page, by a link from the server or by a
 * rating. StoreLinkTest runs one path for each Android store, first without and then with that
 * store's app. LibraryStoreTest collects the outcomes passed to its callback and compares them
 * with the links opened and the errors logged. Installed apps are simulated with Install, which
 * decides whether a link goes to an app or to the web.
 */
#include "library/library_test.h"
#include "library/store/rate_app.h"
#include "library/store/store_links.h"

namespace support {
namespace {

using namespace testing;

// One Android store: name is the value of the androidStore setting and also names the test,
// package is the app whose presence switches from onWeb to inApp.
struct Store {
  const char *name, *package, *inApp, *onWeb;
};

class StoreLinkTest : public LibraryTest, public WithParamInterface<Store> {};

TEST_P(StoreLinkTest, APageOpensInTheStoresAppOrElseOnTheWeb) {
  options.engine.settings["androidStore"] = GetParam().name;
  LaunchReady();
  // The store's app is not installed yet, so this opens the web page; the same call after Install
  // opens the app's own link.
  Data().OpenGame(kBunny, false, {});
  Install(GetParam().package);
  Data().OpenGame(kBunny, false, {});
  EXPECT_THAT(game->TakeOpened(), ElementsAre(GetParam().onWeb, GetParam().inApp));
}

INSTANTIATE_TEST_SUITE_P(
    Library, StoreLinkTest,
    Values(Store{"GooglePlay", "com.android.vending",
                 "market://details?id=com.example.kivo.bunnybakery",
                 "https://play-store.invalid/store/apps/details?id=com.example.kivo.bunnybakery"},
           Store{"AmazonAppStore", "com.amazon.venezia",
                 "amzn://apps/android?p=com.example.kivo.bunnybakery",
                 "http://amazon-store.invalid/gp/mas/dl/android?p=com.example.kivo.bunnybakery"},
           Store{"HUAWEIAppGallery", "com.huawei.appmarket",
                 "appmarket://details?id=com.example.kivo.bunnybakery",
                 "https://app-gallery.invalid/marketshare/app/C101"}),
    [](const auto& info) { return info.param.name; });

class LibraryStoreTest : public LibraryTest {
 protected:
  std::function<void(bool)> Note() {
    return [this](bool outcome) { outcomes.push_back(outcome); };
  }
  std::vector<bool> outcomes;
};

TEST_F(LibraryStoreTest, WhatCannotBeOpenedIsLoggedAndReportedAsFalse) {
  // The manifest makes this game look installed, so opening it is tried and fails, which is a
  // different path from a game that is not there.
  engine::Files::Write(options.device / "com.example.kivo.moonmouse/manifest.json", "{}");
  LaunchReady();
  // Three ways to end in false: a game that cannot be started, an id without a game, and a game
  // whose opening waits for an answer until Back turns it down.
  Data().OpenGame(kMouse, true, Note());
  Data().OpenGame(7, true, Note());
  Data().OpenGame(kBunny, true, Note());
  game->Wait(0.5);
  game->Back();
  game->Wait(1);
  EXPECT_THAT(outcomes, ElementsAre(false, false, false));
  EXPECT_THAT(game->TakeOpened(), IsEmpty());
  EXPECT_THAT(game->TakeErrors(), IsSupersetOf({"Failed to open [com.example.kivo.moonmouse]",
                                                "OpenGame: game is null for gameId[7]"}));
}

TEST_F(LibraryStoreTest, ALinkFromTheServerOpensOnlyWithAWebOrStoreScheme) {
  options.platform = "ios";
  // An app now answers to the run scheme, so the refusals below are due to the scheme and not to a
  // lack of anything to open it.
  Install("com.example.shell", "run");
  engine::Json library = Sample();
  library["games"][1]["platforms"]["ios"]["itunesLink"] = "run://anything";
  Serve(library);
  LaunchReady();
  Data().OpenGame(kBunny, false, Note());
  Data().OpenGame(kMouse, false, Note());
  for (const char* url :
       {"run://x", "file:///etc/passwd", "mailto:a@b.c?x=https://", "-https://"}) {
    EXPECT_FALSE(Utils::OpenStoreLink(url)) << url;
  }
  EXPECT_THAT(outcomes, ElementsAre(false, true));
  EXPECT_THAT(game->TakeOpened(), ElementsAre("https://ios-store.invalid/app/id102"));
  EXPECT_THAT(game->TakeErrors(), AllOf(SizeIs(5), Each(StartsWith("Refused to open"))));
}

TEST_F(LibraryStoreTest, InReviewRatingUsesTheStoresSheetAndFallsBackOnItsPage) {
  ServeText(engine::WireText(Sample()), true);
  LaunchReady();
  // Waits for the first opened link. The check for empty comes first so that a later poll cannot
  // overwrite what has been taken; the extra half second lets errors and events arrive before the
  // caller checks them.
  const auto awaitOpened = [&] {
    std::vector<std::string> opened;
    game->WaitUntil([&] { return !opened.empty() || !(opened = game->TakeOpened()).empty(); });
    game->Wait(0.5);
    return opened;
  };
  Utils::RateApp(false, Note());
  // The callback has its answer before the store has opened anything.
  EXPECT_THAT(outcomes, ElementsAre(true));
  EXPECT_THAT(awaitOpened(), ElementsAre(EndsWith("details?id=com.example.kivo.hairsalon")));
  EXPECT_THAT(game->TakeErrors(), ElementsAre("StoreNotFound"));
  EXPECT_THAT(analytics.Take(), ElementsAre("RateApp"));

  // With the store's app present the review sheet opens instead of the page. The first argument
  // asks for the gate, so nothing may open until PassGate.
  Install("com.android.vending");
  Utils::RateApp(true, Note());
  game->Wait(0.5);
  EXPECT_THAT(game->TakeOpened(), IsEmpty());
  PassGate();
  EXPECT_THAT(awaitOpened(), ElementsAre(StartsWith("market://review")));
  EXPECT_THAT(analytics.Take(), IsEmpty());
}

TEST_F(LibraryStoreTest, TheParentsAreaRatesWithoutASecondGateAndIosUsesItsOwnLink) {
  options.platform = "ios";
  options.engine.screen = {800, 600};
  LaunchReady();
  engine::Scenes::Load("ForParents");
  game->Wait(1);
  Tap("Help/Rate");
  game->Wait(0.5);
  EXPECT_THAT(game->TakeOpened(), IsEmpty()) << "outside a review the window asks first";
  // No PassGate follows: this area has been entered already, and the link must open straight from
  // the window.
  Tap("Content/Rate");
  EXPECT_THAT(game->TakeOpened(), ElementsAre("https://ios-store.invalid/app/id1"));
  EXPECT_THAT(analytics.Take(), ElementsAre("RateApp"));
}

}  // namespace
}  // namespace support
