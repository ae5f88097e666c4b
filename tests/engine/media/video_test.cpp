/*
 * Plays a short film that turns from red to green to blue, and follows it by frame number, by the
 * colour of one pixel, by the loudness of the mix and by its events. The fixture appends a word to
 * one string for each event, so a test can compare the whole sequence at once. Tests wait for a
 * state with game->WaitUntil and only then look at picture and sound.
 */
#include "engine/media/mixer.h"
#include "engine/media/video_player.h"
#include "support/engine_test.h"
#include "support/fixtures.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class VideoTest : public support::EngineTest {
 protected:
  void SetUp() override {
    network = true;
    AddResource("video/colors.mp4", support::Fixture("colors.mp4"));
    EngineTest::SetUp();
    player = Spawn(R"({"components": {"VideoPlayer": {"clip": "colors"}}})").Get<VideoPlayer>();
    player->on_prepared.Subscribe(*root, [this] { events += "prepared "; });
    player->on_started.Subscribe(*root, [this] { events += "started "; });
    player->on_loop_point.Subscribe(*root, [this] { events += "end "; });
  }

  bool Reaches(int frame) {
    return game->WaitUntil([&] { return player->FrameNumber() == frame; });
  }
  std::string Shown() const {
    const Color color = player->Picture()->Pixels().At(49, 29);
    // The threshold of 0.9 leaves room for what video compression does to a pure colour.
    return color.r > 0.9f ? "red" : color.g > 0.9f ? "green" : color.b > 0.9f ? "blue" : "other";
  }
  static bool Audible() {
    std::vector<float> samples(4096);
    Mixer::Render(samples);
    // Overwrites the first rendering, so that a change such as a mute has settled in what is
    // judged.
    Mixer::Render(samples);
    return std::ranges::max(samples) > 0.3f;
  }

  Ref<VideoPlayer> player;
  std::string events;
};

TEST_F(VideoTest, PlaysItsPicturesAndSoundOnce) {
  player->Prepare();
  // Preparing alone brings up the first picture, without sound and without a started event.
  ASSERT_TRUE(Reaches(0));
  EXPECT_NEAR(player->Length(), 0.9, 0.01);
  EXPECT_EQ(Shown(), "red");
  EXPECT_FALSE(Audible());

  player->Play();
  ASSERT_TRUE(Reaches(4));
  EXPECT_EQ(Shown(), "green");
  // At ten pictures a second, frame 4 begins at 0.4 seconds.
  EXPECT_GE(player->Time(), 0.4);
  EXPECT_TRUE(Audible());
  player->SetMute(true);
  EXPECT_FALSE(Audible());

  ASSERT_TRUE(game->WaitUntil([&] { return !player->Playing(); }));
  EXPECT_EQ(Shown(), "blue");
  EXPECT_EQ(events, "prepared started end ");
}

TEST_F(VideoTest, PausesStepsRewindsAndLoops) {
  player->loop = true;
  player->Play();
  ASSERT_TRUE(Reaches(3));
  player->Pause();
  // Longer than the whole film, which lasts 0.9 seconds.
  game->Wait(1);
  EXPECT_EQ(player->FrameNumber(), 3);
  EXPECT_FALSE(Audible());
  player->Step();
  EXPECT_TRUE(Reaches(4));

  player->Rewind();
  EXPECT_TRUE(game->WaitUntil([&] { return Shown() == "red"; }));
  player->Play();
  // One start for each call of Play and one end for each pass; rewinding does not prepare the film
  // again.
  EXPECT_TRUE(game->WaitUntil([&] { return events == "prepared started started end end "; }));
  EXPECT_TRUE(Reaches(1));
  EXPECT_EQ(Shown(), "red");
}

TEST_F(VideoTest, PlaysAWebAddressAndNothingThatLeadsElsewhere) {
  const std::string local = player->Clip().File();
  support::LoopbackServer server;
  server.Serve("/good", support::Fixture("colors.mp4"));
  server.Serve("/broken", support::Fixture("colors.mp4").substr(0, 900));
  // A playlist fetched over HTTP that names a file on this machine. It has to fail, although the
  // file itself is a good film.
  server.Serve("/list", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://" + local +
                            "\n#EXT-X-ENDLIST\n");
  server.Start();

  for (const std::string& url : {server.Url("/broken"), server.Url("/list"), server.Url("/missing"),
                                 "file://" + local, local}) {
    player->SetUrl(url);
    player->Play();
    std::vector<std::string> errors;
    // Once something was taken, errors is not assigned again, so a later empty answer can't
    // replace it.
    game->WaitUntil([&] { return !errors.empty() || !(errors = game->TakeErrors()).empty(); });
    EXPECT_THAT(errors, ElementsAre(HasSubstr(url)));
  }
  // None of the five got as far as being prepared.
  EXPECT_EQ(events, "");

  player->SetUrl(server.Url("/good"));
  player->Play();
  // The same player still works after the failures.
  EXPECT_TRUE(Reaches(7));
}

}  // namespace
}  // namespace engine
