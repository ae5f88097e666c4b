/*
 * Plays the game by chance through the harness. Each round of Play draws a gesture by weight; most
 * gestures find a spot through Aim and Choose, then go through Press, Stroke and Release, and
 * NoteState records where the game stands afterwards. The draws come from one seeded generator, so
 * adding, removing or reordering a draw changes everything that follows for a given seed. Two
 * pieces of state steer the choice: press counts by path make familiar objects less likely, and a
 * frame limit keeps the player in the salon for a while.
 */
#include "drive/random_player.h"

#include <algorithm>
#include <array>

#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "engine/ui/input_field.h"
#include "salon_model/accessories/drag_item.h"
#include "salon_model/hair/hair.h"
#include "salon_model/play_scene.h"
#include "salon_play/styling/tool_in_hand.h"
#include "shell/scenes/screen_loader.h"
#include "shell/windows/parental_gate_date.h"
#include "shell/windows/window.h"

namespace drive {
using namespace engine;
namespace {

// At 60 frames a second this is 25 seconds.
constexpr int kLongestAbsorptionFrames = 1500;
// A gateway pressed five times weighs 6 / 6 = 1, as much as an ordinary object never pressed.
constexpr double kGatewayWeight = 6;
/// Some buttons come only after a few seconds.
constexpr int kGazeFrames = 240;
constexpr int kMostAimingTries = 40;
// Passed to Clock::Skip as seconds, from no absence to more than two days.
constexpr std::array kAbsenceSeconds{0, 5, 600, 4000, 200'000};
// Among these are markup, format placeholders, right-to-left script, an emoji and a line break;
// the last is not valid UTF-8.
constexpr std::array kScrawls{"a",         " ",        "@.",      "<b><size=900>",
                              "{0}%s\\\"", "שלום (1)", "น้ำ😀é\n", "\xff\xc3"};

bool IsSliding() {
  const auto& loader = KivoCore::ScreenLoader::instance;
  return loader && loader->IsLoadingScreen();
}

/// Much of the game lies behind these, so they tire more slowly.
bool IsGateway(const SceneObject& object) {
  return object.name == "Play" || object.name == "MenuToggle";
}

bool LeadsOutOfSalon(const SceneObject& object) {
  return object.name == "HomeButton" || object.name == "CameraButton";
}

}  // namespace

bool Coverage::Has(const std::string& topic, const std::string& name) const {
  // The topic is checked first because `at` throws on an unknown one.
  return topics.contains(topic) && topics.at(topic).contains(name);
}

std::string Coverage::Text() const {
  std::string text;
  // A topic "scene" with "Home" met three times gives "| scene: Home=3".
  for (const auto& [topic, counts] : topics) {
    text += "| " + topic + ":";
    for (const auto& [name, count] : counts) text += fmt::format(" {}={}", name, count);
    text += '\n';
  }
  return text;
}

RandomPlayer::RandomPlayer(Harness& game, uint64_t seed, Company company)
    : _game(game), _random(seed), _company(company) {
  // Counted by event, so a window that opens and closes within a single gesture is not missed.
  KivoCore::Window::OnWindowOpenEvent.Subscribe(
      *this, [this](KivoCore::Window& window) { Note("window", window.Object().name); });
}

void RandomPlayer::Play(int frames) {
  // Gestures differ in length, so the end is a frame number and not a count of rounds. It is
  // tested only between rounds, and the last one may run past it.
  for (const int64_t end = Clock::Frame() + frames; Clock::Frame() < end;) {
    const int64_t start = Clock::Frame();
    // The exchange remembers the present scene and compares it with the one before. After a change
    // there is one chance in four of a four-second gaze, and the draw is made only then.
    if (std::exchange(_scene, Scenes::Active()) != &Scenes::Active() && OneIn(4))
      _game.Frames(kGazeFrames);
    // In the salon, once the last stretch of absorption is over, each round has one chance in four
    // to begin another. Outside it the limit is cleared below, so none is carried into the next
    // visit.
    if (PlayScene::Current && start > _absorbed_until && OneIn(4)) {
      _absorbed_until = start + Between(0, kLongestAbsorptionFrames);
    }
    if (!PlayScene::Current) _absorbed_until = 0;
    // With a parent, about half the rounds first look for something to do for them; if there is
    // nothing, the child makes a gesture after all. Alone, the test stops at once and uses up no
    // draw.
    if (_company == Company::Alone || !OneIn(2) || !AskParent()) ChooseGesture();
    if (OneIn(3)) _game.Frames(Between(1, 20));
    NoteState(Clock::Frame() - start);
  }
}

void RandomPlayer::ChooseGesture() {
  struct Gesture {
    const char* name;
    void (RandomPlayer::*make)();
    int weight, weight_in_salon;
  };
  static constexpr Gesture kGestures[] = {
      {"tap", &RandomPlayer::Tap, 45, 30},
      {"double_tap", &RandomPlayer::DoubleTap, 10, 5},
      {"mash", &RandomPlayer::Mash, 5, 5},
      {"drag", &RandomPlayer::Drag, 6, 8},
      {"swipe", &RandomPlayer::Swipe, 10, 10},
      {"scribble", &RandomPlayer::Scribble, 1, 12},
      {"dress", &RandomPlayer::Dress, 0, 20},
      {"back", &RandomPlayer::Back, 6, 3},
      {"leave", &RandomPlayer::LeaveAndReturn, 2, 1},
      {"keys", &RandomPlayer::UseKeys, 3, 1},
      {"pause", &RandomPlayer::Pause, 2, 1},
      {"look", &RandomPlayer::Look, 1, 1},
  };
  // The weights are shares of their own sum. Outside the salon they add up to 91, so a tap comes
  // 45 times in 91 and "dress" never; in the salon they add up to 97, and "dress" comes 20 times
  // in 97.
  std::vector<int> weights;
  for (const Gesture& gesture : kGestures) {
    weights.push_back(PlayScene::Current ? gesture.weight_in_salon : gesture.weight);
  }
  const Gesture& gesture =
      kGestures[std::discrete_distribution(weights.begin(), weights.end())(_random)];
  Note("gesture", gesture.name);
  // Asked before the gesture is made, because its frames may begin or outlast a slide.
  if (IsSliding()) Note("during_slide", gesture.name);
  (this->*gesture.make)();
}

template <class... Listener>
RandomPlayer::Target RandomPlayer::Aim() {
  const bool absorbed = Clock::Frame() < _absorbed_until;
  std::vector<Ref<SceneObject>> objects;
  for (const SceneObject* top : Scenes::Tops()) {
    top->Visit(SceneObject::Search::ActiveOnly, [&](SceneObject& object) {
      // The callback is empty because only the answer matters: whether a listener of that kind was
      // there. The fold stops at the first kind that answers.
      const bool listens = (object.Notify<Listener>([](Listener&) {}) || ...);
      if (listens && object.WorldBounds().Overlaps(Screen::WorldArea()) &&
          !(absorbed && LeadsOutOfSalon(object))) {
        objects.emplace_back(object);
      }
    });
  }
  return Choose(std::move(objects));
}

// Draws candidates by weight until one is really reachable at the point drawn within it. When none
// is left, or the tries run out, the result is a blind poke.
RandomPlayer::Target RandomPlayer::Choose(std::vector<Ref<SceneObject>> objects) {
  std::vector<double> weights;
  weights.reserve(objects.size());
  for (const auto& object : objects) {
    // An ordinary object pressed three times weighs 1/4, a gateway pressed as often 6/4. A path
    // not seen before is entered with zero presses.
    weights.push_back((IsGateway(*object) ? kGatewayWeight : 1.0) / (1 + _presses[object->Path()]));
  }
  for (int tries = 0; tries < kMostAimingTries && !objects.empty(); ++tries) {
    const auto index = std::discrete_distribution(weights.begin(), weights.end())(_random);
    const Target target{objects[index], Within(*objects[index])};
    // The stage counts y from the bottom, whereas targets count it from the top.
    const auto hits =
        Use<Stage>().ObjectsAt({target.at.x, static_cast<float>(Screen::Height()) - target.at.y});
    // Only the first object hit counts. If it does not lie within the chosen one, something else
    // would take the touch, so the candidate is dropped.
    if (!hits.empty() && hits.front()->IsWithin(*target.object)) return target;
    // Both lists lose the same index, so each weight still belongs to its object.
    objects.erase(objects.begin() + index);
    weights.erase(weights.begin() + index);
  }
  return {.at = Anywhere()};
}

void RandomPlayer::Tap() {
  Press(OneIn(8) ? Target{.at = Anywhere()} : Aim<ClickListener, PressListener>());
  if (OneIn(4)) _game.Frames(Between(1, 10));
  Release();
}

void RandomPlayer::DoubleTap() {
  // Aimed once, so all the taps fall on the same spot even if the first has moved or covered what
  // was there. The finger is lifted directly and not through Release, so nothing interrupts the
  // series.
  const Target target = Aim<ClickListener, PressListener>();
  for (int taps = Between(2, 3); taps > 0; --taps) {
    Press(target);
    _game.Up();
    // The first factor makes about half of the gaps zero; the others last 1 to 12 frames.
    _game.Frames(Between(0, 1) * Between(1, 12));
  }
}

// Aimed all at once, so the later ones land on whatever the first has brought.
void RandomPlayer::Mash() {
  std::vector<Target> targets(Between(2, 4));
  for (Target& target : targets) target = Aim<ClickListener>();
  for (const Target& target : targets) {
    Press(target);
    _game.Up();
  }
}

void RandomPlayer::Drag() {
  Press(Aim<DragListener, PressListener>());
  // One drag in six may leave the screen by up to half its size: on a width of 100, a draw of 0 to
  // 100 becomes -50 to 150.
  Stroke(OneIn(6) ? Anywhere() * 2.f - Vec2(Screen::Extent()) / 2.f : Anywhere());
  Release();
}

void RandomPlayer::Swipe() {
  const Target target = Aim<DragListener>();
  Vec2 to = target.at;
  // Only one coordinate changes, so the swipe is straight; in the salon it is always horizontal.
  const int axis = PlayScene::Current ? 0 : Between(0, 1);
  to[axis] = Anywhere()[axis];
  Press(target);
  Stroke(to);
  Release();
}

void RandomPlayer::Scribble() {
  Press({.at = OnHer()});
  for (int strokes = Between(1, 8); strokes > 0; --strokes) Stroke(OnHer());
  Release();
}

void RandomPlayer::Dress() {
  Press(OneIn(3) ? Aim<DragItem>() : Aim<Item>());
  Stroke(OneIn(5) ? Anywhere() : OnHer());
  Release();
}

void RandomPlayer::Back() {
  // While absorbed the player taps instead, since going back could lead out of the salon.
  if (Clock::Frame() < _absorbed_until) return Tap();
  for (int presses = OneIn(4) ? 2 : 1; presses > 0; --presses) _game.Back();
}

void RandomPlayer::LeaveAndReturn() {
  _game.Focus(false);
  _game.Frames(Between(0, 5));
  // Skipped while the focus is lost, so that the game finds the time gone when it comes back.
  Clock::Skip(kAbsenceSeconds[Between(0, kAbsenceSeconds.size() - 1)]);
  _game.Focus(true);
}

void RandomPlayer::UseKeys() {
  // Posting runs no frame; the first Type below does, so the wheel, the first key and the first
  // text arrive together.
  Input::Post({.kind = InputEvent::Kind::Wheel, .value = {0, Between(-5, 5)}});
  for (int keys = Between(1, 6); keys > 0; --keys) {
    const int key = Between(static_cast<int>(Key::Enter), static_cast<int>(Key::End));
    Input::Post({.kind = InputEvent::Kind::Key, .key = static_cast<Key>(key)});
    _game.Type(kScrawls[Between(0, kScrawls.size() - 1)]);
  }
}

// One pause in ten may last up to 600 frames, the others up to 90.
void RandomPlayer::Pause() { _game.Frames(Between(20, OneIn(10) ? 600 : 90)); }

void RandomPlayer::Look() {
  _game.Frames();
  Screen::Capture();
}

// Deals with an open gate first, and otherwise now and then with the input fields. The result
// tells Play whether the round is used up.
bool RandomPlayer::AskParent() {
  const auto tap = [&](const std::string& path) {
    const Ref<SceneObject> object = Harness::Find(path);
    if (object) _game.Tap(*object);
    return bool(object);
  };
  if (!Harness::All<KivoCore::ParentalGateDate>().empty()) {
    // Undo comes first, to clear digits that earlier taps may have entered.
    for (int digits = 0; digits < 3; ++digits) tap("Undo");
    for (const char* key : {"Key1", "Key9", "Key8", "Key5"}) tap(key);
    _game.Frames(Between(0, 30));
    Note("parent", "gate");
    return true;
  }
  const auto fields = Harness::All<InputField>();
  if (fields.empty() || !OneIn(3)) return false;
  for (const Ref<InputField>& field : fields) {
    // Setting one field may run game code that removes another, so each reference is tested again.
    if (!field) continue;
    const bool email = field->Object().Path().find("Email") != std::string::npos;
    field->SetValue(email ? fmt::format("parent{}@example.com", Between(1, 2)) : "tulip-42");
  }
  Note("parent", "form");
  // Without a "Submit" to tap the answer is false, and the child's gesture follows on the filled
  // form.
  return tap("Submit");
}

void RandomPlayer::Press(const Target& target) {
  // Counted by path and not by object, so a button keeps its count when its scene is loaded anew.
  // Blind pokes are not counted.
  if (target.object) ++_presses[target.object->Path()];
  _game.Down(target.at);
}

void RandomPlayer::Stroke(Vec2 to) { _game.Glide(to, Between(1, 16)); }

void RandomPlayer::Release() {
  // Looked up before the finger lifts, while the tool is still in hand.
  for (const auto& tool : Harness::All<ToolInHand>()) Note("tool", EnumName(tool->Held().kind));
  if (OneIn(25)) {
    Note("gesture", "interrupted");
    // Back turns into a tap while the player is absorbed, and that would press again under the
    // held finger, so in that case only leaving is possible.
    OneIn(2) || Clock::Frame() < _absorbed_until ? LeaveAndReturn() : Back();
    for (int strokes = Between(0, 5); strokes > 0; --strokes) Stroke(Anywhere());
  }
  _game.Up();
}

Vec2 RandomPlayer::Anywhere() {
  return {Between(0, Screen::Width()), Between(0, Screen::Height())};
}

Vec2 RandomPlayer::OnHer() {
  const auto strands = Harness::All<Hair>();
  if (strands.empty()) return Anywhere();
  // Half the time a random strand of hair, otherwise a point in a fixed region of the world.
  // Without any hair in the scene the whole screen serves.
  if (OneIn(2)) return Within(strands[Between(1, static_cast<int>(strands.size())) - 1]->Object());
  // From her chest to the top of her head, in hundredths of the world's unit.
  return Harness::OnScreen(Vec2(Between(-260, 260), Between(-500, 600)) / 100.f);
}

Vec2 RandomPlayer::Within(const SceneObject& object) {
  const Ref<Drawable> drawable = object.Get<Drawable>();
  const Box box = object.World().Bounds(drawable ? drawable->Area() : object.Area());
  const Box screen = Screen::WorldArea();
  // Keeps away from the edges and inside the visible part. A box from -5 to 5 on a screen that
  // begins at -3 is cut to -3 to 5, and the point then falls between -1.4 and 3.4.
  const Vec2 share = Vec2(Between(20, 80), Between(20, 80)) / 100.f;
  return Harness::OnScreen(
      glm::mix(glm::max(box.min, screen.min), glm::min(box.max, screen.max), share));
}

int RandomPlayer::Between(int least, int most) {
  // Both ends are included, and `least` must not exceed `most`.
  return std::uniform_int_distribution(least, most)(_random);
}

void RandomPlayer::Note(const std::string& topic, const std::string& name, int64_t count) {
  _covered.topics[topic][name] += count;
}

// The whole length of the round goes to the scene that is there at its end: 30 frames that end in
// "Home" add 30 to it. Worn items are counted once a round and not by frames.
void RandomPlayer::NoteState(int64_t frames) {
  if (const auto scenes = Scenes::Loaded(); !scenes.empty())
    Note("scene", scenes.back()->Name(), frames);
  if (!PlayScene::Current) return;
  Note("character", PlayScene::Current->ThemeName(), frames);
  Note("category", EnumName(PlayScene::Current->CurrentGameCategory()), frames);
  for (const auto& worn : Harness::All<DragItem>()) Note("worn", EnumName(worn->SorceType));
}

}  // namespace drive
