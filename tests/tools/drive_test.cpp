// The programs as outside scripts use them.

#include <sys/wait.h>

#include "engine/data/files.h"
#include "engine/data/resources.h"
#include "engine/render/bitmap.h"
#include "support/driven_app.h"
#include "support/engine_test.h"

namespace {

using engine::Json;
using testing::HasSubstr;

// Uses the temporary folder and the options of GameTest, but no test here calls Launch. So `game`
// stays empty and TearDown has no errors to check; a test reads them from the other process
// instead.
class Driver : public support::GameTest {
 protected:
  struct Ending {
    int status;
    std::string out, errors;
  };

  /// With no input and no display.
  Ending RunToEnd(const std::string& command) const {
    const auto programs = engine::Resources::BesideProgram().parent_path() / "bin";
    // The shell enters the temporary folder first, so the relative names device, out and errors
    // belong to this test. Both display variables are cleared, so that a desktop on the testing
    // machine can't change the outcome.
    const std::string line = fmt::format(
        "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen '{}'/{} "
        "--device device </dev/null >out 2>errors",
        folder.Path().string(), programs.string(), command);
    // This is a wait status and no exit code: WEXITSTATUS has a meaning only when WIFEXITED holds.
    const int status = std::system(line.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    return {WEXITSTATUS(status), engine::Files::Read(folder.Path() / "out").value(),
            engine::Files::Read(folder.Path() / "errors").value()};
  }
};

TEST_F(Driver, AWrongStartSaysWhyAndFails) {
  // The first entry spells out std::pair, and the list takes its type from it. Whichever command
  // comes first has to do the same.
  for (const auto& [command, reason] : {
           std::pair{"salon-drive --bogus", "Usage"},
           {"salon-drive --size 473", "Usage"},
           {"salon-drive --size 9000x100", "Usage"},
           {"salon-drive --platform toaster", "Usage"},
           {"salon-drive --locale 7", "Usage"},
           {"salon-drive --server file:///etc", "Usage"},
           {"salon-drive --set gameId", "Usage"},
           {"salon-drive --seed many", "Usage"},
           {"salon-drive --draw never", "Usage"},
           {"salon-drive --set nothing=1", "no setting named nothing"},
           {"salon-drive --set gameId=seven", "gameId"},
           {"salon-drive --set androidIdentifier=../out", "no plain file name"},
           {"salon --seed 1", "Usage"},
           {"salon stray", "Usage"},
           {"salon", "no display"},
           // As a sibling app opens it by its scheme: the address is no wrong option.
           {"salon --set gameId=7 kivo://play", "no display"},
       }) {
    const Ending ending = RunToEnd(command);
    EXPECT_NE(ending.status, 0) << command;
    // The reason belongs in the error stream, so that a script reading the output doesn't take it
    // for an answer.
    EXPECT_EQ(ending.out, "") << command;
    EXPECT_THAT(ending.errors, HasSubstr(reason)) << command;
  }
}

TEST_F(Driver, AWrongCommandGetsOneAnswerAndTheGameGoesOn) {
  support::DrivenApp app({"--device", options.device});
  // The last one can't be written because /dev/null is no folder.
  for (const char* command :
       {"", "dance", "wait", "wait -1", "wait nan", "down 1", "move 1 2 3", "focus maybe", "type",
        "skip soon", "find", "tap Nothing", "shot /dev/null/shot.png"}) {
    const Json answer = app.Ask(command);
    EXPECT_EQ(answer["ok"], false) << command;
    EXPECT_TRUE(answer.contains("error")) << command;
  }
  // A second answer to one of the wrong commands would put the later ones out of step, and a
  // refusal would be read here.
  EXPECT_EQ(app.Ask("wait 0.1"), Json({{"ok", true}}));
}

TEST_F(Driver, PlaysLooksAndReports) {
  support::DrivenApp app({"--device", options.device, "--size", "300x600"});
  app.Ask("wait 1");
  Json state = app.Ask("state");
  EXPECT_EQ(state["scenes"], Json({"CompanySplash"}));
  EXPECT_EQ(state["prefs"]["kivocore_app_launch"], 1);
  EXPECT_EQ(state["sounds"][0], "01_Cubes");
  // Asking for the state also empties its list of sounds, so the second answer has none.
  EXPECT_EQ(app.Ask("state")["sounds"], Json::array());

  Json splash = app.Ask("find CompanySplashManager")["objects"];
  EXPECT_THAT(splash[0]["fields"].value("catImage", ""), testing::StartsWith("Canvas/"));
  EXPECT_GT(app.Ask("find Graphic")["objects"].size(), app.Ask("find Image")["objects"].size());

  // The space checks that the command takes the rest of its line as the path.
  const std::filesystem::path shot = folder.Path() / "a shot.png";
  app.Ask("shot " + shot.string());
  EXPECT_EQ(engine::Bitmap::Decode(engine::Files::Read(shot).value()).size, engine::Size(300, 600));

  // The quit dialog opens by the back key, and closes by a finger on the box of its button.
  app.Ask("load Home");
  // Gives null while the dialog is closed. The loop names the answer in its own initialiser, as a
  // temporary one could be gone while its objects are walked.
  const auto no_button = [&] {
    for (Json found = app.Ask("find Button"); const Json& button : found["objects"]) {
      if (button["actions"] == Json({"OnNo"})) return button;
    }
    return Json();
  };
  // Something else may take the back key first, so it is pressed up to three times, until the
  // dialog is found.
  for (int window = 0; window < 3 && no_button().is_null(); ++window) {
    app.Ask("wait 1");
    app.Ask("back");
  }
  app.Ask("wait 1");
  // The box is the left, top, width and height: 10, 20, 100 and 40 would put the finger on (60,
  // 40).
  const auto [x, y, width, height] = no_button().at("box").get<std::array<float, 4>>();
  app.Ask(fmt::format("down {} {}", x + width / 2, y + height / 2));
  app.Ask("up");
  EXPECT_TRUE(no_button().is_null());
  EXPECT_EQ(app.Ask("state")["errors"], Json::array());
}

}  // namespace
