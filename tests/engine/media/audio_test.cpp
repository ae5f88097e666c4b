/*
 * Checks sound by rendering the mix into memory and measuring it. The fixture spawns one object
 * whose player holds a short tone; each test changes that player, then calls Listen to pull the
 * next samples out of the mixer. Loudness and pitch are judged from those samples, while the
 * moment at which playing ends is judged by letting game time pass with game->Wait.
 */
#include "engine/media/audio_player.h"
#include "engine/media/mixer.h"
#include "support/engine_test.h"
#include "support/fixtures.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Heard {
  float peak = 0;
  float hertz = 0;
};

/// The next tenth of a second of the mix, after a moment for changes of gain to settle.
Heard Listen() {
  // Two floats for each moment, left then right: a hundredth of a second is thrown away and a
  // tenth is measured.
  std::vector<float> settling(kSampleRate / 100 * 2), samples(kSampleRate / 10 * 2);
  Mixer::Render(settling);
  Mixer::Render(samples);
  Heard heard;
  for (size_t i = 2; i < samples.size(); i += 2) {
    EXPECT_EQ(samples[i], samples[i + 1]);
    heard.peak = std::max(heard.peak, samples[i]);
    // A tone rises through zero once a cycle, and one cycle in a tenth of a second is 10 hertz, so
    // 44 rises read as 440. Finer steps can't be told apart, hence the tolerance of 10 in the
    // tests.
    if (samples[i - 2] < 0 && samples[i] >= 0) heard.hertz += 10;
  }
  return heard;
}

class AudioTest : public support::EngineTest {
 protected:
  void SetUp() override {
    AddResource("sound/Test/tone.ogg", support::Fixture("tone.ogg"));
    EngineTest::SetUp();
    player = Spawn(R"({"components": {"AudioPlayer": {"clip": "Test/tone"}}})").Get<AudioPlayer>();
  }

  Ref<AudioPlayer> player;
};

TEST_F(AudioTest, VolumePitchAndMuteApplyToWhatAlreadySounds) {
  player->SetVolume(0.5f);
  player->PlayOneShot(player->clip, 0.5f);
  Heard heard = Listen();
  // The tone itself peaks at 0.5; the volume and the scale of the one-shot each halve that, to
  // 0.125.
  EXPECT_NEAR(heard.peak, 0.5f * 0.5f * 0.5f, 0.01f);
  EXPECT_NEAR(heard.hertz, 440, 10);

  player->SetVolume(1);
  player->SetPitch(2);
  heard = Listen();
  EXPECT_NEAR(heard.peak, 0.5f * 0.5f, 0.02f);
  EXPECT_NEAR(heard.hertz, 880, 10);

  player->SetMute(true);
  EXPECT_EQ(Listen().peak, 0);
  EXPECT_TRUE(player->Playing());
}

TEST_F(AudioTest, OneShotsAddToTheClipWhichPlayReplaces) {
  player->SetVolume(0.5f);
  player->Play();
  player->Play();
  player->PlayOneShot(player->clip);
  // One clip and one one-shot at half volume give 0.25 + 0.25. If the first Play still sounded it
  // would be 0.75.
  EXPECT_NEAR(Listen().peak, 0.5f, 0.03f);
  // Each start is noted, even of the clip that was replaced.
  EXPECT_THAT(game->TakeSounds(), ElementsAre("tone", "tone", "tone"));

  player->Stop();
  EXPECT_FALSE(player->Playing());
  EXPECT_EQ(Listen().peak, 0);
}

TEST_F(AudioTest, KeepsTimeWithoutASoundCard) {
  player->SetPitch(2);
  player->PlayOneShot(player->clip);
  game->Wait(0.2);
  EXPECT_TRUE(player->Playing());
  game->Wait(0.1);
  EXPECT_FALSE(player->Playing());

  player->SetPitch(1);
  player->SetLoop(true);
  player->Play();
  // A tone of half a second fits these checks: the pass begun at 1.0 ends at 1.5, between the
  // looks at 1.4 and 1.6.
  game->Wait(1.2);
  player->SetLoop(false);
  game->Wait(0.2);
  EXPECT_TRUE(player->Playing()) << "the pass that has begun is finished";
  game->Wait(0.2);
  EXPECT_FALSE(player->Playing());
}

TEST_F(AudioTest, ALoopSoundsUntilItsObjectGoes) {
  player->clip = AudioClip::FromBytes(support::Fixture("tone.mp3"), "download");
  player->SetLoop(true);
  player->Play();
  for (int i = 0; i < 10; ++i) Listen();
  EXPECT_NEAR(Listen().peak, 0.5f, 0.05f);
  player->Object().Destroy();
  game->Frames();
  EXPECT_EQ(Listen().peak, 0);
}

TEST_F(AudioTest, SamplesUnheardForAWhileAreLetGoAndDecodedAgain) {
  player->PlayOneShot(player->clip, 0.5f);
  Listen();
  game->Wait(AudioClip::kKeepSeconds - 1);
  EXPECT_TRUE(player->clip.Decoded()) << "heard not long ago";
  // Together with the wait before, this is two seconds past the limit.
  game->Wait(3);
  EXPECT_FALSE(player->clip.Decoded());

  player->SetLoop(true);
  player->Play();
  EXPECT_NEAR(Listen().peak, 0.5f, 0.03f);
  game->Wait(AudioClip::kKeepSeconds + 2);
  EXPECT_TRUE(player->clip.Decoded()) << "a loop is heard all the while";
  EXPECT_NEAR(Listen().peak, 0.5f, 0.03f);
}

TEST_F(AudioTest, ABrokenClipIsOneError) {
  AddResource("sound/Test/broken.ogg", support::Fixture("tone.ogg").substr(0, 100));
  EXPECT_EQ(AudioClip::LoadFolder("Test").size(), 1u);
  EXPECT_FALSE(AudioClip::Load("Test/broken"));
  // The clip is met twice, in the folder and by its name, but reported once.
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("Test/broken")));
}

}  // namespace
}  // namespace engine
