/*
 * Launches the app under different settings, resources and platforms, and checks what a player
 * would see and hear, which managers exist, and what is broadcast. `Start` waits for scenes by
 * name, `Profile` repeats a launch for each platform, and `Resume` swaps the listener's broadcasts
 * for ones that write to `calls`. Where a test changes options or resources, it does so before it
 * launches.
 */
#include "core/lifecycle/app_lifecycle_listener.h"
#include "core/settings/settings_manager.h"
#include "core/utils/loading.h"
#include "core/utils/platform.h"
#include "engine/base/clock.h"
#include "shell/windows/window_manager.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using namespace KivoCore;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::Values;
using testing::WithParamInterface;

class Start : public support::GameTest {
 protected:
  // False if `seconds` run out first. The limit doubles as a check of speed: 0.1 demands that the
  // scene follows almost at once.
  bool Reaches(const std::string& scene, double seconds = 10) {
    return game->WaitUntil([&] { return Scenes::Active().Name() == scene; }, seconds);
  }
};

TEST_F(Start, TheFirstLaunchPlaysTheWholeSplashThoughItIsTapped) {
  Launch();
  ASSERT_TRUE(Reaches("CompanySplash"));
  EXPECT_EQ(Prefs::GetInt("kivocore_app_launch"), 1);
  const double began = Clock::Time();
  game->Tap({200, 500});
  ASSERT_TRUE(Reaches("Home"));
  // The tap must not shorten the splash: 6.0 to 6.2 seconds pass.
  EXPECT_NEAR(Clock::Time() - began, 6.1, 0.1);
  EXPECT_THAT(game->TakeSounds(),
              ElementsAre("01_Cubes", "02_Meow", "02_LogoMusic", "03_Blink", "04_Leap",
                          "05_KittenPeeks", "06_LogoBells", "KIVO_Voice_8", "Home"));
}

TEST_F(Start, OnALaterLaunchATapSkipsTheSplash) {
  Launch();
  // Stands for one earlier launch, which is what lets a tap end the splash. It has to be set
  // before the splash is reached.
  Prefs::SetInt("kivocore_app_launch", 1);
  ASSERT_TRUE(Reaches("CompanySplash"));
  game->Tap({20, 1000});
  ASSERT_TRUE(Reaches("Home", 0.1));
  // Of the nine sounds of a full first launch only the last two remain.
  EXPECT_THAT(game->TakeSounds(), ElementsAre("KIVO_Voice_8", "Home"));
}

TEST_F(Start, ThePlayButtonLeadsToTheSelection) {
  // An empty scene is enough, since only the move to it is tested.
  AddResource("scenes/CharacterSelection.json", "{}");
  LaunchManagers();
  Scenes::Load("Home");
  game->Frames(2);
  game->Tap(*game->Find("Screen/Play"));
  EXPECT_TRUE(Reaches("CharacterSelection", 0.1));
}

TEST_F(Start, ALoaderElsewhereMakesOnlyWhatIsMissingAndCountsNoLaunch) {
  AddResource("templates/Extra.json", "{}");
  options.engine.settings = {{"persistentObjects", R"(["Extra"])"}, {"gameId", "42"}};
  LaunchManagers();
  // The baseline: neither the second `Loader` nor the second `SettingsManager` may leave another
  // child here.
  const int managers = Scenes::Kept().Top().ChildCount();
  const Ref<SettingsManager> first = SettingsManager::instance;
  Spawn(R"({"components": {"Loader": {}}})");
  const Ref<SceneObject> second = Spawn(R"({"components": {"SettingsManager": {}}})");
  game->Frames(2);

  // The `Ref` is empty because the duplicate was destroyed, while `instance` still points to the
  // first.
  EXPECT_FALSE(second);
  EXPECT_EQ(SettingsManager::instance, first);
  EXPECT_EQ(first->MainSettings().gameId, 42);
  EXPECT_EQ(Scenes::Kept().Top().ChildCount(), managers);
  EXPECT_TRUE(game->Find("Extra"));
  EXPECT_FALSE(Prefs::Has("kivocore_app_launch"));
}

TEST_F(Start, TheManagersAreCreatedInTheOrderThatTheyRelyOn) {
  Launch();
  game->Frames();
  std::string order;
  // Joined by single spaces, so the match demands this very order with nothing in between. Other
  // objects may stand before or after.
  for (const Ref<SceneObject>& kept : Scenes::Kept().Top().Children()) order += kept->name + " ";
  EXPECT_THAT(
      order,
      HasSubstr("SettingsManager FileManager AndroidKivoGamesOnDeviceGetter AndroidFileManager "
                "AndroidKeycainManager KivoCloudManager AnalyticsManager RemoteTexturesManager "
                "LibraryDataManager AppLifecycleListener BackgroundMusic LocalizationManager "
                "ScreenLoader SoundManager WindowManager CreativeManager"));
}

TEST_F(Start, AManagerComesFromItsFieldAndIsNamedForItsMessages) {
  AddResource("templates/Own.json", R"({"tag": "own", "components": {"AndroidFileManager": {}}})");
  Launch(app::Game::Begin::Nothing);
  Spawn(R"({"components": {"Loader": {"androidFileManager": "Own"}}})");
  // The tag proves that the template came from the field. The object bears the manager's name
  // instead of "Own", as messages are sent to objects by name.
  EXPECT_EQ(Scenes::FindObject("AndroidFileManager")->tag, "own");
}

TEST_F(Start, ABrokenSettingStopsItByName) {
  // An array where a yes or no belongs. The error has to name both the file and the field.
  AddResource("settings/game_extra.json", R"({"nameBackScene": {"Home": {"withAnimation": []}}})");
  EXPECT_THAT([&] { Launch(); },
              ThrowsMessage<DataError>(
                  AllOf(HasSubstr("settings/game_extra.json"), HasSubstr("withAnimation"))));
}

class Profile : public Start, public WithParamInterface<std::string> {};
// The empty first argument leaves the suite without a prefix.
INSTANTIATE_TEST_SUITE_P(, Profile, Values("android", "ios", "editor"));

TEST_P(Profile, ReachesHomeWithItsOwnManagers) {
  options.platform = GetParam();
  Launch();
  ASSERT_TRUE(Reaches("Home"));
  // Each check compares with the parameter, so it must also come out false on the other platforms.
  EXPECT_EQ(Utils::IsEditor(), GetParam() == "editor");
  EXPECT_EQ(Utils::IsAndroidBuild(), GetParam() == "android");
  EXPECT_EQ(bool(game->Find("NativeEventsReceiver")), GetParam() == "ios");
}

class Resume : public Start {
 protected:
  void SetUp() override {
    options.platform = "ios";
    AddResource("scenes/Start.json", R"({"children": [{"components": {"Loader": {}}}]})");
    AddResource("scenes/CompanySplash.json", "{}");
    Launch();
    // Set after the launch, so `calls` holds nothing from the launch itself. Two resume handlers
    // show that all in the list run, and in what order.
    AppLifecycleListener::broadcasts = {
        .is_suspended = [this] { return suspended; },
        .can_start = [this] { return ready; },
        .start = {[this] { calls += "start "; }},
        .resume = {[this] { calls += "first "; }, [this] { calls += "second "; }},
        .pause = {[this] { calls += "pause "; }},
    };
    game->Focus(true);  // as at every launch, while the first scene is active
    // Lets that focus run its course. The tests rely on `calls` being empty afterwards.
    game->Wait(0.5);
  }

  std::string calls;
  bool suspended = false, ready = false;
};

TEST_F(Resume, ABurstOfFocusGivesOneBroadcastAfterTheLast) {
  for (int i = 0; i < 3; ++i) {
    game->Focus(true);
    game->Wait(0.05);
    EXPECT_TRUE(AppLifecycleListener::IsAboutToCallOnGameResume());
  }
  // Losing the focus is heard at once, but does not call off the resume that is pending: `calls`
  // grows from "pause " to "pause first second ", with one resume for three gains of focus.
  game->Focus(false);
  EXPECT_EQ(calls, "pause ");
  game->Wait(1);
  EXPECT_EQ(calls, "pause first second ");
  EXPECT_FALSE(AppLifecycleListener::IsAboutToCallOnGameResume());
}

TEST_F(Resume, NothingIsHeardWhileSuspendedOrUnready) {
  suspended = true;
  game->Focus(false);
  game->Focus(true);
  game->Wait(1);
  EXPECT_EQ(calls, "");
  // `suspended` is still true, so the start depends on `can_start` alone. The focus changes made
  // meanwhile are not made up for.
  ready = true;
  game->Wait(1);
  EXPECT_EQ(calls, "start ");
}

TEST_F(Resume, OnlyAReachableNetworkResumes) {
  // `calls` is not cleared between the rounds. That works because the first two must add nothing;
  // the one that cannot be parsed is only logged.
  for (const auto& [message, heard] :
       {std::pair{"NotReachable", ""}, {"nonsense", ""}, {"reachableviawifi", "first second "}}) {
    Scenes::Send("NativeEventsReceiver", "OnReachabilityChanged", message);
    game->Wait(0.5);
    EXPECT_EQ(calls, heard) << message;
  }
  EXPECT_THAT(game->TakeErrors(),
              ElementsAre("Failed to parse NetworkStatus from message[nonsense]"));
}

TEST_F(Start, WindowsGoQuietlyAtQuit) {
  LaunchManagers();
  WindowManager::instance->ShowErrorMessage("Open at quit");
  // Lives until the test ends, so the subscription still holds while `reset` tears the game down
  // with the window open.
  const Referable host;
  Window::OnWindowDestroyEvent.Subscribe(host, [](Window&) { ADD_FAILURE(); });
  game.reset();
  EXPECT_TRUE(AppLifecycleListener::IsApplicationQuitting());
}

}  // namespace
