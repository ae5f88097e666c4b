/*
 * Replaces three scenes with small ones and checks how ScreenLoader moves between them: sliding,
 * at once, with an object carried along, after a failure and by the back key. SetUp collects the
 * start and end callbacks in events. Enter goes past the loader, straight to Scenes::Load, to
 * reach a starting point.
 */
#include "shell/scenes/screen_loader.h"

#include "engine/base/clock.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using namespace KivoCore;
using testing::ElementsAre;
using testing::HasSubstr;
using enum ScreenTransition;

class SceneChange : public support::GameTest {
 protected:
  void SetUp() override {
    for (const std::string scene : {"Home", "CharacterSelection", "GamePlay"}) {
      AddResource("scenes/" + scene + ".json", R"({"children": [{"name": "Canvas",
          "components": {"UiRoot": {"order": 4}}, "children": [{"name": ")" +
                                                   scene + R"(",
          "rect": {"fill": 0}, "children": [{"name": "Girl"}]}]}]})");
    }
    LaunchManagers();
    loader = ScreenLoader::instance;
    ScreenLoader::OnStartLoadingScreenCallback.Subscribe(*game, [&](auto) { events += "start "; });
    ScreenLoader::OnEndLoadingScreenCallback.Subscribe(*game, [&](auto) { events += "end "; });
    Enter("CharacterSelection");
  }
  void Enter(const std::string& scene) {
    Scenes::Load(scene);
    game->Frames();
  }
  bool Ends() {
    return game->WaitUntil([&] { return !loader->IsLoadingScreen(); }, 1);
  }

  Ref<ScreenLoader> loader;
  std::string events;
};

TEST_F(SceneChange, TheScreensSlideSideBySideFromTheSideOfTheBuildOrder) {
  // The walk starts at index 3: up to 4 the new screen comes from the right, down to 2 from the
  // left, and from 2 to itself from the left again.
  for (const auto& [index, side] : {std::pair{4, 1.0f}, {2, -1.0f}, {2, -1.0f}}) {
    const Ref<SceneObject> leaving = loader->getCurrentCanvas()->Object().Child(0);
    const double began = Clock::Time();
    loader->MoveToScene(index, 0.5f, Slide);
    loader->MoveToScene(3, 0, None);  // dropped
    game->Frames(5);

    const Ref<UiRoot> canvas = loader->getCurrentCanvas();
    const SceneObject& entering = canvas->Object().Child(0);
    EXPECT_GT(entering.Position().x * side, 100);
    EXPECT_NEAR(entering.Position().x - leaving->Position().x, side * entering.Width(), 0.1);
    // The entering canvas is raised from 4 to 5 for the slide and gets its own order back at the
    // end.
    EXPECT_EQ(canvas->depth.order, 5);
    EXPECT_EQ(events, "start ");

    ASSERT_TRUE(Ends());
    EXPECT_NEAR(Clock::Time() - began, 0.5, 0.05);
    EXPECT_EQ(Scenes::Active().BuildIndex(), index);
    EXPECT_EQ(entering.Position().x, 0);
    EXPECT_EQ(canvas->depth.order, 4);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(std::exchange(events, ""), "start end ");
  }
}

TEST_F(SceneChange, ACarriedObjectLivesOnOnlyWhenAHandlerTakesIt) {
  Ref<SceneObject> girl = game->Find("Girl");
  loader->MoveToScene(4, 0, None, girl);
  game->Frames();
  // Without a transition only the end callback is raised. No handler takes the carried object
  // here, so it is destroyed; the handler added below saves the next one by giving it a parent in
  // the new scene.
  EXPECT_EQ(events, "end ");
  EXPECT_FALSE(girl);

  ScreenLoader::OnEndLoadingScreenCallback.Subscribe(
      *game, [&](const Ref<SceneObject>& carried) { carried->SetParent(game->Find("Home")); });
  girl = game->Find("Girl");
  loader->MoveToScene(2, 0, None, girl);
  game->Frames(2);
  EXPECT_EQ(girl->Path(), "Canvas/Home/Girl");
}

TEST_F(SceneChange, AFailedOrOvertakenChangeLeavesTheLoaderUsable) {
  loader->MoveToScene("Nowhere", ScreenTransitionDirection::Left, 0.5f, Slide);
  ASSERT_TRUE(Ends());
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
  EXPECT_TRUE(loader->getCurrentCanvas());

  loader->MoveToScene(4, 0.5f, Slide);
  game->Frames(5);
  Enter("Home");
  ASSERT_TRUE(Ends());
  // The direct load overtakes the slide, and the screen that was leaving mustn't linger.
  EXPECT_FALSE(game->Find("CharacterSelection"));
}

TEST_F(SceneChange, TheBackKeyFollowsTheMapButNotDuringASlide) {
  game->Back();
  game->Frames();
  EXPECT_EQ(Scenes::Active().Name(), "Home");
  // This step back raises no callback, whereas the one from GamePlay below slides.
  EXPECT_EQ(events, "");

  loader->MoveToScene(3, 0.5f, Slide);
  game->Frames(5);
  // A slide is under way, so the key is ignored and the change to index 3 completes.
  game->Back();
  ASSERT_TRUE(Ends());
  EXPECT_EQ(Scenes::Active().Name(), "CharacterSelection");

  Enter("GamePlay");
  game->Back();
  game->Frames(5);
  EXPECT_LT(game->Find("Home")->Position().x, -100);
}

}  // namespace
