// The random player, on every screen.

#include <iostream>

#include "drive/random_player.h"
#include "drive/road.h"
#include "engine/base/clock.h"
#include "library/scene/library_manager.h"
#include "salon_model/accessories/item_user.h"
#include "salon_model/character/character.h"
#include "salon_play/styling/tool_in_hand.h"
#include "shell/sound/sound_manager.h"
#include "support/long_run.h"
#include "support/test_server.h"

namespace {

using drive::RandomPlayer;
using engine::SceneObject;
using engine::Clock::Frame;

// With None there is no server, with Sound it answers as it should, and with Moody its answers go
// bad in some stretches.
enum class Cloud { None, Sound, Moody };

struct Setting {
  const char* name;
  engine::Size screen;
  const char* platform;
  const char* locale;
  Cloud cloud;
};

// The test framework finds this by its name and signature. PrintToStringParamName() builds the
// test names from it, so the names must be unique and free of spaces and punctuation.
void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }

constexpr int kUsualFrames = 4000, kStretchFrames = 500;
/// What the server does is not in step with the frames, so a run goes on until it has been
/// everywhere, and fails when that takes longer than this.
constexpr int kMostFramesToGetEverywhere = 80'000;
// At 500 frames a stretch, this is a photo every 5,000 frames. A run that ends after the usual
// 4,000 takes only the one after the loop.
constexpr int kStretchesBetweenPhotos = 10;

class Hands : public support::GameTest, public testing::WithParamInterface<Setting> {
 protected:
  // The options must be complete before Launch(), and the server must be up by then, because its
  // address is one of them.
  void SetUp() override {
    welcome = true;
    options.engine.seed = support::RunSeed();
    options.engine.screen = GetParam().screen;
    options.platform = GetParam().platform;
    options.locale = GetParam().locale;
    if (GetParam().cloud != Cloud::None) {
      server::Options served = server::Options::ForGame(options.device);
      served.creatives = served.files / "creatives/every_kind.json";
      options.server = server.emplace(served).Url();
    }
    Launch();
  }
  // The server is a member of this class and would be destroyed before the game, which belongs to
  // the base. Ending the game here keeps it from outliving the server it talks to.
  void TearDown() override { game.reset(); }

  void ChangeServersMood(int stretch) {
    if (GetParam().cloud != Cloud::Moody) return;
    // Each stretch starts from good behaviour, so a bad mood lasts for one stretch: 3 and 10 get
    // the gateway error, 5 and 12 an answer with a bare result.
    server->Behave();
    if (stretch % 7 == 3) server->Answer("*", "<html>Bad gateway", 502);
    if (stretch % 7 == 5) server->Answer("*", R"({"data": {"result": "1"}})");
  }

  // An empty list means that the player has been everywhere. What needs a server is asked for only
  // when there is one.
  std::vector<std::string> NotYetMet(const drive::Coverage& covered) const {
    std::vector<std::pair<std::string, std::string>> wanted{
        {"scene", "Home"},     {"scene", "CharacterSelection"}, {"scene", "GamePlay"},
        {"scene", "Snapshot"}, {"scene", "Languages"},          {"scene", "ForParents"},
        {"tool", "HairSpray"}, {"during_slide", "swipe"},       {"gesture", "interrupted"}};
    if (server)
      wanted.insert(
          wanted.end(),
          {{"scene", "Library"}, {"parent", "form"}, {"window", "CreativePopupCrossPromotion"}});
    std::vector<std::string> missing;
    for (const auto& [topic, name] : wanted) {
      if (!covered.Has(topic, name)) missing.push_back(name);
    }
    for (const char* topic : {"tool", "worn", "category"}) {
      // The topic is looked up first because at() throws for one that was never met.
      if (!covered.topics.contains(topic) || covered.topics.at(topic).size() < 3) {
        missing.push_back(std::string("three of ") + topic);
      }
    }
    return missing;
  }

  /// Refusals and failed requests are logged as errors too, so only an exception, or a scene left
  /// by another way than its own, is a fault.
  void ExpectNoHarm() {
    for (const std::string& line : game->TakeErrors()) {
      EXPECT_FALSE(line.starts_with(engine::Log::kCaughtPrefix)) << line;
      EXPECT_FALSE(line.starts_with("Please use the method")) << line;
    }
    // Both are emptied unread so that they don't pile up over a long run.
    game->TakeLog();
    game->TakeSounds();
    game->Frames(2);
    EXPECT_TRUE(game->All<ToolInHand>().empty()) << "a tool outlived its touch";
    EXPECT_TRUE(game->All<ItemUser>().empty()) << "an accessory outlived its drag";
    for (const auto& [channel, player] : KivoCore::SoundManager::instance->AudioSources()) {
      EXPECT_FALSE(player->Loop() && player->Playing())
          << "a sound outlived its touch, on " << channel;
    }
    for (const SceneObject* top : engine::Scenes::Tops()) {
      top->Visit(SceneObject::Search::ActiveOnly, [](const SceneObject& object) {
        const engine::Vec2 centre = object.WorldBounds().Centre();
        // The sum is finite only if both parts are: infinity or NaN in either one carries over,
        // and opposite infinities add up to NaN.
        EXPECT_TRUE(std::isfinite(centre.x + centre.y)) << object.Path() << " is nowhere";
      });
    }
  }

  /// At home nothing is left of where the player has been, and the game can be played through.
  void ExpectOpenRoad() {
    drive::Road::GoHome(*game);
    for (const auto& player : engine::Scenes::Kept().Top().GetAllBelow<engine::AudioPlayer>()) {
      EXPECT_FALSE(player->Muted()) << player->Label();
    }
    EXPECT_FALSE(engine::Scenes::Kept().Top().Find("Canvas"));
    EXPECT_TRUE(game->All<Character>().empty());
    EXPECT_FALSE(KivoCore::Library::LibraryManager::IsSceneOpen());
    EXPECT_TRUE(drive::Road::TakePhoto(*game));
    // Going home and taking the photo are play as well, so the same checks follow them.
    ExpectNoHarm();
  }

  std::optional<support::TestServer> server;
};

TEST_P(Hands, DoNoHarmAndLeaveTheRoadToAPhotoOpen) {
  const int frames = support::FromEnvironment("SALON_FRAMES", kUsualFrames);
  // The screen's width is added so that settings with the same seed play differently: seed 7 gives
  // 7,473 on the phone and 7,768 on the tablet.
  RandomPlayer player(*game, options.engine.seed * 1000 + GetParam().screen.x,
                      RandomPlayer::Company::WithParent);
  const auto goes_on = [&](int played) {
    // By default at least 8 stretches are played. If something is still missing they go on, up to
    // 160, and a failure ends them at once.
    return played < frames ||
           (played < kMostFramesToGetEverywhere && !NotYetMet(player.Covered()).empty());
  };
  for (int stretch = 0; goes_on(stretch * kStretchFrames) && !HasFailure(); ++stretch) {
    ChangeServersMood(stretch);
    player.Play(kStretchFrames);
    ExpectNoHarm();
    if ((stretch + 1) % kStretchesBetweenPhotos == 0) ExpectOpenRoad();
  }
  std::cout << "| Seed " << options.engine.seed << ", " << Frame() << " frames\n"
            << player.Covered().Text();
  // A run cut short by a failure hasn't been everywhere, and reporting that too would hide the
  // real cause.
  if (HasFailure()) return;
  EXPECT_THAT(NotYetMet(player.Covered()), testing::IsEmpty());
  ExpectOpenRoad();
}

// The settings differ in screen, platform, language and server together, so a failure in just one
// of them doesn't yet tell which of these matters.
INSTANTIATE_TEST_SUITE_P(
    On, Hands,
    testing::Values(Setting{"Phone", {473, 1024}, "android", "en-US", Cloud::Sound},
                    Setting{"OfflinePhone", {360, 640}, "android", "he-IL", Cloud::None},
                    Setting{"Tablet", {768, 1024}, "ios", "de-DE", Cloud::Moody},
                    Setting{"WideWindow", {1024, 600}, "editor", "th-TH", Cloud::Sound}),
    testing::PrintToStringParamName());

}  // namespace
