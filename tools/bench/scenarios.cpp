/*
 * Defines the scenarios and the table that describes them. A play function makes its own
 * `TimedGame`, steers it with a `Player` to the state of interest, and passes the steps to be
 * measured to `TimedGame::Time`. It then boils the frame costs down to a few numbers. Those
 * numbers are matched to the figures in `Scenarios()` purely by position, so the return statement
 * of a function and its list of figures must change together.
 */
#include "bench/scenarios.h"

#include <algorithm>

#include "bench/player.h"
#include "bench/server_process.h"
#include "bench/timed_game.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "library/data/library_data_manager.h"
#include "library/scene/library_game_item.h"
#include "salon_model/accessories/drag_drop_item.h"
#include "salon_model/sprays/hair_spray.h"
#include "salon_play/styling/game_play_manager.h"
#include "server/server.h"

namespace bench {
using namespace engine;
using enum TimedGame::Pace;
namespace {

using Values = std::vector<double>;

// These names are part of the model folders as well as of the cards' paths on screen.
constexpr const char* kCharacters[] = {"Malibu", "Kitty", "Paris", "Candy", "Panda"};
constexpr const char* kCategories[] = {"Colors", "Necklaces",  "Earrings", "Pins",
                                       "Hats",   "Sunglasses", "Tops",     "HairStyle"};
constexpr float kAroundHair = 0.4f, kThroughHair = 0.25f;  // radii for `Player::Circle`

// At four degrees a frame, 360 frames circle the head four times; the 10 of a quick run cover
// about a ninth of a circle.
int FrameCount(const Run& run) { return run.quick ? 10 : 360; }
double Median(const FrameCosts& frames, double FrameCost::* part) {
  return Percentile(frames, part, 0.5);
}
double Longest(const FrameCosts& frames) { return Percentile(frames, &FrameCost::whole, 1); }

// Counts on the templates themselves, so characters can be compared without seating any of them.
int PiecesOfHair(const std::string& character) {
  int pieces = 0;
  for (const Template& layer : Template::LoadFolder("model/hair_character_" + character)) {
    pieces += layer.Build()->ChildCount();
  }
  return pieces;
}

// Leaves the game in the salon, with the character whose hair has the most pieces. On a tie, the
// first in `kCharacters` is taken.
void SeatFullestCut(Player& player) {
  player.Await("Home");
  player.OpenSelection();
  player.Choose(*std::ranges::max_element(kCharacters, {}, PiecesOfHair));
}

void DoubleHair() {
  constexpr Vec2 kBeside{3, 2};
  auto& hairs = GamePlayManager::Instance->Hairs().allHairs;
  // Goes over a copy of the list, because the loop appends to the original. Iterating that
  // directly would invalidate the iterators and run into the twins.
  for (const Ref<Hair>& hair : std::vector(hairs)) {
    SceneObject& twin = hair->Object().Copy(hair->Object().Parent());
    twin.SetPosition(twin.Position() + kBeside);
    hairs.push_back(twin.Get<Hair>());
  }
}

// Times the same circles twice, first with the hair as it is and then with twice as much, to show
// how our own work grows with the number of strands.
Values Dryer(const Run& run) {
  TimedGame game;
  Player player(game);
  SeatFullestCut(player);
  player.Tap("HairDrayer/Toggle");
  const auto blow = [&] { player.Circle(FrameCount(run), kAroundHair); };

  const SceneObject& strand = GamePlayManager::Instance->Hairs().allHairs.front()->Object();
  // Kept to prove that the dryer had an effect. If the toggle was missed, the frames would look
  // cheap and the figures would mean nothing.
  const float angle = strand.Angle();
  const FrameCosts frames = game.Time(Drawn, blow);
  Require(strand.Angle() != angle, "The dryer did not blow");
  DoubleHair();
  const FrameCosts doubled = game.Time(Drawn, blow);

  // The last value is a ratio of medians: 0.4 ms before and 1.0 ms after doubling gives 2.5.
  // Likewise, a whole frame of 6 ms over a floor of 5 ms gives 1.2.
  const double own = Median(frames, &FrameCost::own);
  const double whole = Median(frames, &FrameCost::whole), floor = Median(frames, &FrameCost::floor);
  return {own,
          Percentile(frames, &FrameCost::own, 0.99),
          Percentile(frames, &FrameCost::draw_calls, 1),
          whole,
          floor,
          whole / floor,
          Median(doubled, &FrameCost::own) / own};
}

// Two categories with five slots each make the ten accessories. The five land in a row at height
// 4, with x running from -1.4 to 1.4 in steps of 0.7.
void DressUp(Player& player) {
  constexpr size_t kAccessories = 10;
  for (const char* category : {"Pins", "Hats"}) {
    player.OpenCategory(category);
    for (int slot = 0; slot < 5; ++slot)
      player.Wear(slot, {0.7f * static_cast<float>(slot - 2), 4});
  }
  Require(TimedGame::All<DragDropItem>().size() >= kAccessories, "The accessories fell off");
}

// Expects the strip as it is on entering the salon, since it counts pages from there. Each of the
// three rings is circled five times, as 450 frames at four degrees are 1800 degrees.
void GrowHair(Player& player) {
  constexpr int kFramesPerRing = 450;
  player.TurnPage();
  player.TurnPage();
  player.Tap("HairGrow/Toggle");
  for (const float radius : {0.15f, kThroughHair, 0.33f}) player.Circle(kFramesPerRing, radius);
}

/// Each can takes another ring of her hair.
void SprayGradients(TimedGame& game, Player& player) {
  constexpr int kCans = 8, kFramesPerRing = 90;
  player.OpenCategory("Colors");
  player.TurnPage();
  const auto cans = TimedGame::All<HairSpray>();
  // The first eight cans in the list are passed over, so the indices run from 8 to 15, and `at`
  // throws if there are fewer. The rings shrink from 0.46 to 0.145 of the screen's width, and 90
  // frames close each one once.
  for (int can = 0; can < kCans; ++can) {
    game.Tap(cans.at(kCans + can)->Object());
    player.Circle(kFramesPerRing, 0.46f - 0.045f * static_cast<float>(can));
  }
}

// Builds up the heaviest state before it measures: growing comes first, while the strip is still
// at its first category, then colour, then accessories. Only the last soap circle and the dryer
// are timed.
Values Everything(const Run& run) {
  TimedGame game;
  Player player(game);
  SeatFullestCut(player);
  GrowHair(player);
  SprayGradients(game, player);
  DressUp(player);
  player.OpenCategory("HairStyle");
  player.Tap("Soap/Toggle");
  // Not timed: these spread lather over the outer hair, so that the timed circle starts with it in
  // place.
  for (const float radius : {kAroundHair, 0.33f}) player.Circle(FrameCount(run), radius);
  const FrameCosts soap = game.Time(Drawn, [&] { player.Circle(FrameCount(run), kThroughHair); });
  player.Tap("HairDrayer/Toggle");
  const FrameCosts dryer = game.Time(Drawn, [&] { player.Circle(FrameCount(run), kAroundHair); });
  return {Median(soap, &FrameCost::own),        Median(soap, &FrameCost::whole),
          Median(soap, &FrameCost::draw_calls), Median(dryer, &FrameCost::own),
          Median(dryer, &FrameCost::whole),     Longest(dryer)};
}

// Counts from `run.started`, which the parent took before it made this process, so loading the
// program and setting up the game are included. 450 ms come out as 0.45 s.
Values Start(const Run& run) {
  TimedGame game;
  const auto shows_something = [] { return !Use<Stage>().LastFrame().Runs().empty(); };
  // At this pace all frames are drawn. A hurried game could skip the drawing of the very frame
  // that first has something to show.
  game.Time(Drawn, [&] { Require(game.WaitUntil(shows_something), "Nothing was drawn"); });
  return {(NowMilliseconds() - run.started) / 1000};
}

// The whole way from launch to photo and back to Home, shared by `Road` and `Served`, which differ
// only in the options. A step yields its longest frame, because a hitch would vanish in a median.
Values PlayRoad(const Run& run, app::Options options) {
  TimedGame game(std::move(options));
  Player player(game);
  const auto longest = [&](const std::function<void()>& step) {
    return Longest(game.Time(run.quick ? Hurried : Live, step));
  };
  // The result is dropped on purpose of the figures: the launch up to the splash belongs to none
  // of them, and timing it apart keeps its frames out of the first.
  longest([&] { player.Await("CompanySplash"); });
  // A list in braces is worked out from left to right.
  return {longest([&] { player.Await("Home"); }),
          longest([&] {
            // Starts from Home. The last card looked at stays in front, which is why `Choose`
            // below needs no name.
            player.OpenSelection();
            for (const char* character : kCharacters) player.LookAt(character);
          }),
          longest([&] { player.Choose(); }),
          longest([&] {
            for (const char* category : kCategories) player.OpenCategory(category);
          }),
          longest([&] { player.OpenSnapshot(); }),
          longest([&] { player.SavePhoto(); }),
          longest([&] { player.PlayAgain(); }),
          PeakMemory()};
}

Values Road(const Run& run) { return PlayRoad(run, {}); }

/// As `./play` runs it: the server has a process of its own, and the quiet creatives.
Values Served(const Run& run) {
  const drive::TemporaryFolder device;
  server::Options options = server::Options::ForGame(device.Path());
  options.creatives = options.files / "creatives/quiet.json";
  // Declared after the folder it uses and before the game is made in `PlayRoad`. The game is
  // therefore gone before the server stops, and the server before the folder goes.
  const ServerProcess server(options);
  return PlayRoad(run, {.device = device.Path(), .server = server.Url()});
}

Values Rounds(const Run& run) {
  TimedGame game;
  Player player(game);
  player.Await("Home");
  Values memory;
  // At least two rounds are needed, as `memory[1]` is read below.
  for (int round = 0; round < (run.quick ? 2 : 20); ++round) {
    game.Time(Hurried, [&] {
      player.OpenSelection();
      player.Choose();
      player.Tap("HairDrayer/Toggle");
      // 60 frames, two thirds of a circle. In a quick run 10 / 6 leaves one frame, so the finger
      // only goes down and up.
      player.Circle(FrameCount(run) / 6, kAroundHair);
      player.OpenCategory(kCategories[round % std::size(kCategories)]);
      player.OpenSnapshot();
      player.SavePhoto();
      player.PlayAgain();
    });
    memory.push_back(Memory());
  }
  // Growth is counted from the second round, so what the first one loads for good is not taken for
  // a leak. From 200 MB to 208 MB is 4 percent; a quick run ends at the second round and gives 0.
  return {memory[1], memory.back(), (memory.back() / memory[1] - 1) * 100};
}

Values Library(const Run& run) {
  const drive::TemporaryFolder device;
  server::Options catalogue = server::Options::ForGame(device.Path());
  catalogue.library_games = 200;
  // In this process, unlike in `Served`: the memory figures here come from the textures alone, so
  // the server's own memory does not blur them.
  const server::Server server(catalogue);
  TimedGame game({.device = device.Path(), .server = server.Url()});
  Player player(game);
  // The function itself, not its result, so that `tiles()` looks for the tiles when it is called.
  const auto tiles = TimedGame::All<KivoCore::Library::LibraryGameItem>;

  game.Time(Live, [&] { player.Await("Home"); });
  game.Time(Live, [&] { game.Wait(2); });  // The button slides in.
  player.DismissWelcome();
  const FrameCosts opening = game.Time(Live, [&] {
    player.Tap("MoreGamesButton");
    player.Await("Library");
  });
  Require(std::ssize(tiles()) >= catalogue.library_games, "The library lacks games");

  // Down the rows, and along each of those that come by.
  const Vec2 screen(Screen::Extent());
  Texture::Census most;
  const FrameCosts frames = game.Time(Live, [&] {
    for (int swipe = 0; swipe < (run.quick ? 1 : 6); ++swipe) {
      game.Drag(screen * Vec2(0.5f, 0.8f), screen * Vec2(0.5f, 0.5f), 40);
      game.Drag(screen * Vec2(0.9f, 0.6f), screen * Vec2(0.1f, 0.6f), 20);
      game.Wait(0.3);
      // Keeps the census with the most textures, taken after each pair of drags. The bytes
      // reported are those of that same moment, which need not be the largest.
      most = std::ranges::max(most, Texture::Alive(), {}, &Texture::Census::count);
    }
  });
  return {Median(frames, &FrameCost::own), Median(frames, &FrameCost::whole), Longest(opening),
          static_cast<double>(most.count), static_cast<double>(most.bytes) / 1e6};
}

}  // namespace

// The table is built on the first call and lives until the process ends, so references to its
// scenarios stay valid. Figures must stand in the order in which the play function returns its
// values: a missing value throws in `PrintFigures`, but two swapped ones would go unnoticed.
const std::vector<Scenario>& Scenarios() {
  // A change may drop one frame at sixty a second.
  constexpr double kChange = 33;
  const std::vector<Figure> road{{"splash to home", "ms", kChange},
                                 {"home to selection, and all five cards", "ms", kChange},
                                 {"selection to salon", "ms", kChange},
                                 {"all eight categories", "ms", kChange},
                                 {"salon to snapshot", "ms", kChange},
                                 {"saving the photo", "ms"},
                                 {"snapshot to home", "ms", kChange},
                                 {"peak memory", "MB", 250}};
  static const std::vector<Scenario> kScenarios{
      {"dryer",
       "The dryer circles the fullest hair cut",
       {{"our own work, median", "ms", 0.5},
        {"our own work, 99th percentile", "ms", 1.5},
        {"draw calls", "", 30},
        {"whole frame", "ms", 16.7},
        {"floor", "ms"},
        {"whole frame over floor", "x", 1.2},
        {"our own work with twice the strands", "x", 3}},
       Dryer},
      {"everything",
       "Grown hair in eight gradients, ten accessories and lather",
       {{"soap: our own work", "ms"},
        {"soap: whole frame", "ms", 16.7},
        {"soap: draw calls", ""},
        {"dryer: our own work", "ms"},
        {"dryer: whole frame", "ms", 16.7},
        {"dryer: longest frame", "ms", 50}},
       Everything},
      {"start", "A first launch", {{"process start to first drawn frame", "s", 0.6}}, Start},
      {"road", "From launch to photo: the longest frame of each step", road, Road},
      {"served", "The same, with the development server beside the game", road, Served},
      {"rounds",
       "Twenty rounds from home to photo",
       {{"memory after the second", "MB"}, {"memory after the last", "MB"}, {"growth", "%", 5}},
       Rounds},
      {"library",
       "Scrolling 200 games in 10 rows",
       {{"our own work, median", "ms", 1},
        {"whole frame", "ms", 16.7},
        {"longest frame of opening it", "ms", kChange},
        {"most textures held", ""},
        {"their pixels at full size", "MB"}},
       Library},
  };
  return kScenarios;
}

}  // namespace bench
