/*
 * Runs the window manager inside a launched game and checks windows, toasts, the click blocker and
 * the parental gate. The fixture registers its resources, launches the managers and loads Home
 * before it drops the sounds made so far. Tests open things through the manager, tap objects found
 * by path, and let game time pass for the animations. The gate's callbacks write into a shared
 * string, so one comparison shows which answers came, how often, and whether the gate was still
 * showing. The last part repeats the main steps on several screen shapes.
 */
#include <ctime>

#include "core/utils/screen_shape.h"
#include "device/device.h"
#include "engine/base/clock.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/ui/text/text.h"
#include "shell/library_link.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/window_manager.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using namespace KivoCore;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Values;
using testing::WithParamInterface;

class Windows : public support::GameTest {
 protected:
  void SetUp() override {
    // A second window with its own name, built from Message but silent when it closes. Tests need
    // it because a window that is already open is not opened again under the same name.
    AddResource("templates/KivoCore/Windows/Other.json",
                R"({"template": "KivoCore/Windows/Message",
                    "components": {"Message": {"closeWindowSoundName": "__NO_SOUND__"}}})");
    AddResource("scenes/CharacterSelection.json", "{}");
    LaunchManagers();
    windows = WindowManager::instance;
    Scenes::Load("Home");
    game->Frames(2);
    game->TakeSounds();
  }

  void Tap(const std::string& path) { game->Tap(*game->Find(path)); }
  std::string TextOf(const std::string& path) { return game->Find(path)->Get<Text>()->text; }
  bool GateShows() const { return windows->ParentalControlTransform().Active(); }
  void OpenGate() {
    // Fixes the order the callers rely on: the right answer is reported while the gate still
    // shows, the wrong one after it has gone. Either the other way round puts a different text
    // into the string.
    windows->OpenPerentalControlWithAction(
        [this] { answers += GateShows() ? "right " : "right, too late "; },
        [this] { answers += GateShows() ? "wrong, too early " : "wrong "; });
    game->Wait(0.5);
  }
  void TypeYearOfAge(int age) {
    // The year comes from the engine's clock, and tm_year counts from 1900. With tm_year 100 and
    // an age of 40 this types 1960; an age of -1 gives next year.
    const auto now = static_cast<std::time_t>(Clock::UnixTime());
    for (const char digit : std::to_string(std::localtime(&now)->tm_year + 1900 - age)) {
      Tap(std::string("Key") + digit);
    }
  }

  Ref<WindowManager> windows;
  std::string answers;
};

TEST_F(Windows, AMessageShowsOnceAndGoesByItsButton) {
  std::string events;
  Window::OnWindowOpenEvent.Subscribe(*game, [&](Window&) { events += "open "; });
  Window::OnWindowCloseEvent.Subscribe(*game, [&](Window&) { events += "close "; });
  Window::OnWindowDestroyEvent.Subscribe(*game, [&](Window&) { events += "destroy "; });
  windows->ShowErrorMessage("Unknown Error");
  // Refused because the first message is still open. It leads to the first of the two errors below
  // and to no second open event.
  windows->ShowSuccessMessage("Lost");
  EXPECT_FALSE(windows->OpenWindow("Absent"));
  EXPECT_THAT(game->TakeErrors(), ElementsAre("messageWindow is null!",
                                              "Window is null for path[KivoCore/Windows/Absent]"));
  game->Wait(0.5);
  EXPECT_EQ(TextOf("Header/Title") + ": " + TextOf("Content/Text"), "Error: Unknown Error");

  // The tap has to be caught by the dimmer; if it reached the button, Home would not be the active
  // scene below.
  Tap("Screen/Play");  // under the dimmer
  Tap("Content/Button");
  EXPECT_EQ(Scenes::Active().Name(), "Home");
  EXPECT_EQ(events, "open close destroy ");
  EXPECT_FALSE(windows->AreThereAnyVisibleWindows());
  EXPECT_THAT(game->TakeSounds(), ElementsAre("Window Open", "Window Close"));
}

TEST_F(Windows, TheBackKeyWorksFromTheFrontToTheBack) {
  int asked = 0;
  bool handled = true;
  // Counts the questions and agrees each time, so the second handler decides whether the key press
  // is taken as handled.
  WindowManager::OnBackButtonAction.Subscribe(*game, [&] { return ++asked > 0; });
  WindowManager::OnBackButtonAction.Subscribe(*game, [&] { return handled; });
  OpenGate();
  const Ref<Window> older = windows->OpenWindow("Message"), newer = windows->OpenWindow("Other");
  windows->OpenNotification("Hello");
  EXPECT_LT(older->Object().SiblingIndex(), newer->Object().SiblingIndex());
  // The gate was opened first, yet it has to stay in front of windows opened later.
  EXPECT_LT(newer->Object().SiblingIndex(), windows->ParentalControlTransform().SiblingIndex());

  const auto after_back = [&] {
    game->Back();
    game->Wait(0.6);
    // Toast, gate, newer window, older window, from front to back. The two references turn false
    // once their windows are destroyed.
    return std::vector{bool(game->Find("Toast")), GateShows(), bool(newer), bool(older)};
  };
  // While the flag is off a press has to leave everything standing. After that each press removes
  // just the frontmost thing.
  windows->IsBackButtonEnable = false;
  EXPECT_THAT(after_back(), ElementsAre(true, true, true, true));
  windows->IsBackButtonEnable = true;
  EXPECT_THAT(after_back(), ElementsAre(false, true, true, true));
  EXPECT_THAT(after_back(), ElementsAre(false, false, true, true));
  // Leaving the gate with the back key counts as a wrong answer.
  EXPECT_EQ(answers, "wrong ");
  game->TakeSounds();
  EXPECT_THAT(after_back(), ElementsAre(false, false, false, true));
  EXPECT_THAT(game->TakeSounds(), IsEmpty());
  EXPECT_THAT(after_back(), ElementsAre(false, false, false, false));
  // The handlers are not asked while there is still something to close.
  EXPECT_EQ(asked, 0);

  after_back();
  EXPECT_FALSE(device::Current().dialogs->IsOpen());
  // One handler that declines is enough for the dialog to open, even though the other one agrees.
  handled = false;
  after_back();
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(device::Current().dialogs->IsOpen());
}

TEST_F(Windows, HomeAsksBeforeItQuits) {
  game->Back();
  game->Wait(0.5);
  game->Back();
  game->Wait(0.5);
  // After two presses neither a dialog nor a request to quit may remain. The third press brings up
  // the dialog that is answered with Yes.
  EXPECT_FALSE(device::Current().dialogs->IsOpen() || Engine::QuitRequested());
  game->Back();
  game->Wait(0.5);
  Tap("Yes");
  game->Frames(2);
  EXPECT_TRUE(Engine::QuitRequested());
}

TEST_F(Windows, AToastStaysThreeSecondsFromItsLastText) {
  // With a pause of 1 the second text stands 3.9 seconds after the first, so the count must have
  // restarted. With 3.3 the toast is already shrinking and has to return to full size.
  for (const double pause : {1.0, 3.3}) {  // while it stands, and while it shrinks
    windows->OpenNotification("First");
    game->Wait(pause);
    windows->OpenNotification("Second");
    game->Wait(2.9);
    EXPECT_EQ(TextOf("Toast/Text"), "Second");
    EXPECT_EQ(game->Find("Toast")->Scale().x, 1);
    game->Wait(0.7);
    EXPECT_FALSE(game->Find("Toast"));
  }
}

TEST_F(Windows, TheClickBlockerCoversAllAndSpinsFromUpright) {
  OpenGate();
  for (int i = 0; i < 2; ++i) {
    windows->ShowClickBlocker();
    game->Wait(0.5);
    // Half a second turns the spinner by -50 degrees. The second round expects the same angle,
    // which fails if it goes on from where it stopped.
    EXPECT_NEAR(SignedAngle(game->Find("Spinner")->Angle()), -50, 2);
    Tap("Key1");
    windows->HideClickBlocker();
  }
  game->Frames();
  Tap("Key2");
  // The first digit is the 2, so neither tap on Key1 got through the blocker.
  EXPECT_EQ(TextOf("Digit1/Text"), "2");
}

TEST_F(Windows, TheySoundOnTheLibrarysChannelWhileItIsOpen) {
  library_link.is_scene_open = [] { return true; };
  windows->ShowSuccessMessage("Done");
  EXPECT_TRUE(SoundManager::instance->IsPlaying(SoundManager::kLibraryChannel));
  EXPECT_FALSE(SoundManager::instance->IsPlaying(0));
}

TEST_F(Windows, TheGateLetsInOnlyAgesBetweenItsBounds) {
  // Both bounds are exclusive: 18 and 120 are refused, 19 and 119 accepted. The -1 stands for a
  // year that has not come yet.
  for (const auto& [age, right] :
       {std::pair{18, false}, {19, true}, {119, true}, {120, false}, {-1, false}}) {
    OpenGate();
    TypeYearOfAge(age);
    game->Wait(0.6);
    EXPECT_EQ(std::exchange(answers, ""), right ? "right " : "") << age;
    // An assertion that ends the test, since the following ages depend on the state of the gate.
    // After a refusal it stays open with its digits cleared, and no callback is run.
    ASSERT_EQ(GateShows(), !right) << age;
    if (!right) EXPECT_EQ(TextOf("Digit1/Text"), "");
  }
}

TEST_F(Windows, TheGateUndoesAndIgnoresTapsWhileItCloses) {
  OpenGate();
  // The first Undo meets an empty entry and has to do nothing; the second takes back the 2, which
  // leaves 1 and 3.
  for (const char* key : {"Undo", "Key1", "Key2", "Undo", "Key3"}) Tap(key);
  EXPECT_EQ(TextOf("Digit1/Text") + TextOf("Digit2/Text") + TextOf("Digit3/Text"), "13");
  Tap("Panel/Close");
  game->TakeSounds();
  Tap("Key4");
  game->Back();
  game->Wait(0.3);
  EXPECT_THAT(game->TakeSounds(), IsEmpty());
  // The key and the back press during the closing must not produce a second answer.
  EXPECT_EQ(answers, "wrong ");
}

TEST_F(Windows, AGateThatIsAskedAgainNeedsANewAnswer) {
  OpenGate();
  TypeYearOfAge(40);
  // Asked while the gate is still closing after a right answer. The action asks once more from
  // inside its own callback, so two further answers are needed before the window may open.
  windows->OpenPerentalControlWithAction([&] { windows->OpenWindowWithPerentalControl("Other"); });
  for (int question = 0; question < 2; ++question) {
    game->Wait(1);
    ASSERT_TRUE(GateShows());
    EXPECT_FALSE(game->Find("Other"));
    TypeYearOfAge(40);
  }
  game->Wait(0.5);
  EXPECT_TRUE(game->Find("Other"));
  EXPECT_FALSE(GateShows());
}

struct Shape {
  int width, height;
  ScreenType type;
  // GoogleTest finds this by argument type and uses it to print the parameter.
  friend void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height;
  }
};

class WindowsOnScreen : public Windows, public WithParamInterface<Shape> {
 protected:
  // The size is set in the constructor because SetUp, which launches the game, runs after it.
  WindowsOnScreen() { options.engine.screen = {GetParam().width, GetParam().height}; }

  void ExpectWhole(const std::string& path) {
    const SceneObject& panel = *game->Find(path);
    // The union equals the screen's area just when the panel does not stick out on any side.
    EXPECT_EQ(panel.WorldBounds().Union(Screen::WorldArea()), Screen::WorldArea()) << path;
    for (const Ref<Text>& text : panel.GetAllBelow<Text>()) {
      EXPECT_FALSE(text->Overflows()) << text->text;
    }
  }
};

// Where a type has a threshold, the screen lies on it.
INSTANTIATE_TEST_SUITE_P(
    , WindowsOnScreen,
    Values(Shape{1024, 768, ScreenType::LandscapeTablet}, Shape{1280, 800, ScreenType::Wide},
           Shape{1024, 512, ScreenType::VeryWide}, Shape{768, 1024, ScreenType::PortraitTablet},
           Shape{800, 800, ScreenType::PortraitTablet}, Shape{800, 1280, ScreenType::Tall},
           Shape{512, 1024, ScreenType::VeryTall}));

TEST_P(WindowsOnScreen, FitAndWork) {
  EXPECT_EQ(Utils::GetScreenType(), GetParam().type);
  const std::string sentence = "We sent you an e-mail with a link to choose a new password. ";
  // Three sentences in a row make the text long enough to test the wrapping in a narrow panel.
  windows->ShowSuccessMessage(sentence + sentence + sentence);
  game->Wait(0.5);
  ExpectWhole("Message/Frame/Panel");
  Tap("Content/Button");

  windows->OpenNotification(sentence);
  game->Wait(0.6);
  ExpectWhole("Toast");
  Tap("Toast");

  // The second round catches a scale that is applied again on reopening: 0.75 would become 0.5625.
  for (int i = 0; i < 2; ++i) {
    OpenGate();
    game->Wait(0.2);
    EXPECT_EQ(game->Find("Panel")->Scale().x,
              GetParam().type == ScreenType::PortraitTablet ? 0.75f : 1);
    ExpectWhole("Panel");
    TypeYearOfAge(40);
    game->Wait(0.5);
  }
  EXPECT_EQ(answers, "right right ");
}

}  // namespace
