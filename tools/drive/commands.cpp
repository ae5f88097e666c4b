/*
 * Turns one line of text into a call on the harness and one line of JSON back. Answer cuts the
 * line at its first space, looks the first word up in a fixed table and hands the rest on
 * unparsed. The chosen entry reads it through Arguments as numbers, a point, a switch or an
 * object, and adds its results to an answer that already says ok. Bad input is thrown as an
 * exception, which Answer turns into a failure line, so the entries need no error path of their
 * own.
 */
#include "drive/commands.h"

#include <map>
#include <sstream>

#include "drive/inspect.h"
#include "drive/random_player.h"
#include "drive/road.h"
#include "drive/stores.h"
#include "engine/base/clock.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "engine/render/camera.h"
#include "salon_model/play_scene.h"
#include "salon_play/stored_choices.h"

namespace drive {
using namespace engine;
namespace {

constexpr double kLargestNumber = 1e9;
// Wait turns seconds into a frame count held in an int. At 60 frames a second this limit gives 60
// million, while the general limit of 1e9 would give 60 billion, which does not fit.
constexpr double kLongestWaitSeconds = 1e6;

/// What follows the command's name.
struct Arguments {
  std::string text;

  // Takes exactly Count numbers: for two, "3 4" passes, while "3" and "3 4 5" both throw.
  template <size_t Count>
  std::array<double, Count> Numbers() const {
    std::istringstream stream(text);
    std::array<double, Count> numbers{};
    bool sound = true;
    // The first failure leaves `sound` false, which skips the remaining reads. The limit itself is
    // refused, so a number that passes can be cast to int without overflow.
    for (double& number : numbers)
      sound = sound && stream >> number && std::abs(number) < kLargestNumber;
    // Any further word counts as one argument too many, but trailing spaces do not.
    if (std::string rest; !sound || stream >> rest)
      throw DataError(fmt::format("expected {} number(s)", Count));
    return numbers;
  }

  Vec2 Point() const {
    const auto [x, y] = Numbers<2>();
    return {x, y};
  }

  // Zero and `most` itself are both allowed.
  double Seconds(double most = kLargestNumber) const {
    const auto [seconds] = Numbers<1>();
    if (seconds < 0 || seconds > most) throw DataError("the time is out of range");
    return seconds;
  }

  const std::string& Text() const {
    if (text.empty()) throw DataError("expected an argument");
    return text;
  }

  bool OnOrOff() const {
    if (text != "on" && text != "off") throw DataError("expected on or off");
    return text == "on";
  }

  // Throws instead of returning an empty reference, so a caller may dereference the result at
  // once.
  Ref<SceneObject> Object() const {
    const Ref<SceneObject> object = Harness::Find(Text());
    if (!object) throw DataError("no active object has that path");
    return object;
  }
};

// Scenes and preferences are given in full each time, but the four lists are emptied by being
// taken, so a second call reports only what came in between.
void State(Harness& harness, const Arguments&, Json& answer) {
  answer["scenes"] = Json::array();
  for (const Ref<Scene>& scene : Scenes::Loaded()) answer["scenes"].push_back(scene->Name());
  Json prefs = Json::object();
  for (const auto& entry : Prefs::All()) {
    // The visitor stores each preference under its own type, so a number stays a number in the
    // JSON.
    std::visit([&](const auto& value) { prefs[entry.first] = value; }, entry.second);
  }
  answer["prefs"] = std::move(prefs);
  answer["sounds"] = harness.TakeSounds();
  answer["opened"] = harness.TakeOpened();
  answer["errors"] = harness.TakeErrors();
  answer["log"] = harness.TakeLog();
}

void Background(Harness&, const Arguments& arguments, Json&) {
  Camera::Main()->background = FromJson<Color>(Json(arguments.text));
}

void Salon(Harness&, const Arguments& arguments, Json&) {
  // Stored before the load, so that the choice is in place for whatever reads it while the scene
  // starts.
  Game::StoredChoices::SetCharacterId(static_cast<int>(FromJson<GameTheme>(Json(arguments.text))));
  Scenes::Load("GamePlay");
}

void Fumble(Harness& harness, const Arguments& arguments, Json& answer) {
  const auto [seed, frames] = arguments.Numbers<2>();
  // The player lives for this one command, so its press counts and coverage start from nothing
  // each time while the game goes on. Fractions are cut off: "7.9 100.5" plays seed 7 for 100
  // frames.
  RandomPlayer player(harness, static_cast<int>(seed), RandomPlayer::Company::Alone);
  player.Play(static_cast<int>(frames));
  answer["covered"] = player.Covered().topics;
}

using Command = void (*)(Harness&, const Arguments&, Json& answer);

// The lambdas capture nothing, which lets them convert to the plain function pointer. Entries that
// leave their arguments unnamed ignore what follows the name, so "up 5" does the same as "up".
const std::map<std::string, Command> kCommands{
    {"wait", [](auto& game, auto& args, auto&) { game.Wait(args.Seconds(kLongestWaitSeconds)); }},
    {"down", [](auto& game, auto& args, auto&) { game.Down(args.Point()); }},
    {"move", [](auto& game, auto& args, auto&) { game.Move(args.Point()); }},
    {"up", [](auto& game, auto&, auto&) { game.Up(); }},
    {"glide", [](auto& game, auto& args, auto&) { game.Glide(args.Point()); }},
    {"tap", [](auto& game, auto& args, auto&) { game.Tap(*args.Object()); }},
    {"back", [](auto& game, auto&, auto&) { game.Back(); }},
    {"type", [](auto& game, auto& args, auto&) { game.Type(args.Text()); }},
    {"focus", [](auto& game, auto& args, auto&) { game.Focus(args.OnOrOff()); }},
    {"skip", [](auto&, auto& args, auto&) { Clock::Skip(args.Seconds()); }},
    {"shot", [](auto&, auto& args, auto&) { Harness::Shot(args.Text()); }},
    {"load", [](auto&, auto& args, auto&) { Scenes::Load(args.Text()); }},
    {"hide", [](auto&, auto& args, auto&) { args.Object()->Deactivate(); }},
    {"background", Background},
    {"salon", Salon},
    {"fumble", Fumble},
    {"home", [](auto& game, auto&, auto&) { Road::GoHome(game); }},
    {"photo", [](auto& game, auto&, auto& answer) { answer["saved"] = Road::TakePhoto(game); }},
    {"find",
     [](auto&, auto& args, auto& answer) { answer["objects"] = DescribeObjects(args.Text()); }},
    {"state", State},
    {"key", [](auto&, auto& args, auto& answer) { Stores::Key(args.Text(), answer); }},
    {"file", [](auto&, auto& args, auto& answer) { Stores::SharedText(args.Text(), answer); }},
    {"pref", [](auto&, auto& args, auto& answer) { Stores::Pref(args.Text(), answer); }},
    {"picture",
     [](auto& game, auto& args, auto& answer) { Stores::Picture(game, args.Text(), answer); }},
};

}  // namespace

std::string Answer(Harness& harness, const std::string& line) {
  // Without a space, `find` gives npos and the whole line becomes the name. Only the first space
  // separates, so further ones belong to the argument: "type  a" types a space and then the
  // letter.
  const size_t space = line.find(' ');
  const std::string name = line.substr(0, space);
  Json answer{{"ok", true}};
  try {
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw DataError("unknown command");
    command->second(harness, {space == std::string::npos ? "" : line.substr(space + 1)}, answer);
  } catch (const std::exception& error) {
    // The answer is replaced as a whole, which drops any results an entry had added before it
    // threw.
    answer = {{"ok", false}, {"error", fmt::format("{}: {}", name, error.what())}};
  }
  return WireText(answer);
}

}  // namespace drive
