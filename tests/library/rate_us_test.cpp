/*
 * Opens the rating window through Utils::RateApp, taps its buttons, closes it and checks what the
 * callback heard, which links opened and whether the rating button may still be shown. A second
 * test spawns that button from its template and goes through the parental gate to the same window.
 * Both need LaunchReady first.
 */
#include "library/store/rate_us.h"

#include "engine/data/prefs.h"
#include "library/library_test.h"

namespace support {
namespace {

using namespace testing;

using RateUsWindow = LibraryTest;

TEST_F(RateUsWindow, ReportsOneOutcomeHoweverOftenItIsClosed) {
  const struct {
    std::vector<std::string> buttons;
    bool outcome, opensStore, hidden;
  } cases[] = {{{}, false, false, false},
               {{"Panel/Close"}, false, false, false},
               {{"Content/Rate"}, true, true, false},
               {{"Content/Never"}, true, false, true},
               // While the store's review runs, the window is still there.
               {{"Content/Rate", "Content/Never"}, true, true, true}};
  LaunchReady();
  for (const auto& [buttons, outcome, opensStore, hidden] : cases) {
    SCOPED_TRACE(testing::PrintToString(buttons));
    // The choice to hide is remembered in Prefs, so a case that follows "Content/Never" would
    // otherwise start out hidden and its last check would prove nothing.
    engine::Prefs::Remove(HIDE_RATE_US_FOREVER);
    std::vector<bool> heard;
    Utils::RateApp(false, [&](bool rated) { heard.push_back(rated); });
    game->Wait(0.6);
    for (const std::string& button : buttons) game->Tap(*game->Find(button));
    game->Frames(5);
    // One Back more than the window needs: a callback that ran on every close would put a second
    // value in heard.
    game->Back();
    game->Back();
    game->Wait(1);
    EXPECT_THAT(game->All<RateUs>(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre(outcome));
    // opensStore counts as 0 or 1 here, so a link opened twice fails too.
    EXPECT_EQ(game->TakeOpened().size(), opensStore);
    EXPECT_EQ(Utils::ShouldRateUsButtonBeVisible(), !hidden);
    if (opensStore) EXPECT_THAT(game->TakeErrors(), SizeIs(1)) << "no store app gives a review";
  }
}

TEST_F(RateUsWindow, ItsButtonLeadsThroughTheGateAndGoesForGood) {
  LaunchReady();
  Spawn(R"({"components": {"UiRoot": {"layer": "UI"}}, "children": [
    {"name": "Holder", "children": [{"name": "Alone", "template": "KivoCore/Prefabs/RateUsButton"}]},
    {"name": "Beside", "template": "KivoCore/Prefabs/RateUsButton", "rect": {"position": [0, 300]}},
    {"name": "Other"}]})");
  game->Frames();
  Tap("Alone");
  EXPECT_THAT(game->All<RateUs>(), IsEmpty());
  PassGate();
  Tap("Content/Never");
  // The untapped button goes as well, and so does Holder, which had nothing else in it.
  EXPECT_FALSE(game->Find("Holder") || game->Find("Beside"));
  EXPECT_TRUE(game->Find("Other"));
}

}  // namespace
}  // namespace support
