/*
 * Checks the sound manager, the background music and the click components by the names of the
 * clips that the game reports as started. The fixture launches the managers and keeps the sound
 * manager's instance. Tests then start sounds by clip or by event name, let game time pass, and
 * look at the channels or at the list of sounds or errors. Taking a list also empties it, so each
 * check covers what happened since the one before.
 */
#include "shell/sound/background_music.h"
#include "shell/sound/sound_manager.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using namespace KivoCore;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class Sound : public support::GameTest {
 protected:
  void SetUp() override {
    LaunchManagers();
    sounds = SoundManager::instance;
  }
  AudioPlayer& Channel(int channel) { return *sounds->AudioSources().at(channel); }

  Ref<SoundManager> sounds;
};

TEST_F(Sound, ChannelsPlayAndStopApart) {
  sounds->Play("Pop");
  sounds->Play("Pop", 1, 1, 2, true);
  sounds->PlayDelayed("Combing", 0.2f, 1, 1, 3, true);
  EXPECT_TRUE(sounds->IsPlaying(0));
  // The delay of 0.2 has not run out yet, so the channel is still silent.
  EXPECT_FALSE(sounds->IsPlaying(3));
  // Long enough for a single Pop to end and for the delayed sound to start. Channels 2 and 3 loop,
  // so without a Stop they would play on.
  game->Wait(sounds->GetSoundLength("Pop") + 0.3);
  sounds->Stop(3);
  EXPECT_FALSE(sounds->IsPlaying(0) || sounds->IsPlaying(3));
  EXPECT_TRUE(sounds->IsPlaying(2));

  sounds->Play("Pop", 1, 1, 2);  // ends the loop too
  EXPECT_TRUE(game->WaitUntil([&] { return !sounds->IsPlaying(2); }));
  EXPECT_THAT(game->TakeSounds(), ElementsAre("Pop", "Pop", "Combing", "Pop"));
}

TEST_F(Sound, WhatIsUnknownIsLoggedAndMakesNoChannel) {
  sounds->AddAudioEvents({{"Hollow", {{AudioStepConfigCollection{}}}}});
  sounds->Play("Nope", 1, 1, 5);
  // Shows that the failed Play above did not create channel 5: stopping it logs an error of its
  // own.
  sounds->Stop(5);
  EXPECT_THAT(sounds->PlayEvent("Nope"), IsEmpty());
  EXPECT_THAT(sounds->PlayEvent("Hollow"), IsEmpty());
  EXPECT_THAT(game->TakeErrors(),
              ElementsAre("The clipName [Nope] was not found!", "The channel [5] does not exist!",
                          "The eventName [Nope] was not found!",
                          "configs list is empty for eventName [Hollow]"));
}

TEST_F(Sound, EachPartOfAnEventCyclesThroughItsSteps) {
  // The event has two parts, so each call starts two sounds. One part repeats Pop, the other goes
  // through three clips, which makes six sounds in three calls.
  for (int i = 0; i < 3; ++i) EXPECT_THAT(sounds->PlayEvent("Accessory Appear"), SizeIs(2));
  const std::vector<std::string> round = game->TakeSounds();
  EXPECT_THAT(round, UnorderedElementsAre("Pop", "Pop", "Pop", "Accessory Appear 1",
                                          "Accessory Appear 2", "Accessory Appear 3"));
  for (int i = 0; i < 3; ++i) sounds->PlayEvent("Accessory Appear", 1, 0.7f);
  // Compared in order this time: after three calls the steps start over with the first.
  EXPECT_EQ(game->TakeSounds(), round);
  EXPECT_EQ(Channel(0).Volume(), 1);
  // The 0.7 arrives as the volume of channel 1, while its pitch and channel 0 stay at 1.
  EXPECT_EQ(Channel(1).Volume(), 0.7f);
  EXPECT_EQ(Channel(1).Pitch(), 1);
}

TEST_F(Sound, MutingSparesExcludedAndLaterChannels) {
  sounds->Play("Pop", 1, 1, SoundManager::kLibraryChannel);
  Utils::SetGameSoundMute(true, {SoundManager::kLibraryChannel});
  // Channel 1 is first used after the muting, which covers the channels present at that moment and
  // is not carried over to new ones.
  sounds->Play("Pop", 1, 1, 1);
  EXPECT_TRUE(Channel(0).Muted());
  EXPECT_TRUE(BackgroundMusic::instance->Object().Get<AudioPlayer>()->Muted());
  EXPECT_FALSE(Channel(SoundManager::kLibraryChannel).Muted() || Channel(1).Muted());
}

TEST_F(Sound, MusicRestartsOnlyForAnotherClip) {
  for (const std::string scene : {"Home", "CharacterSelection", "Languages", "GamePlay", "Home"}) {
    AddResource("scenes/" + scene + ".json", "{}");
    Scenes::Load(scene);
    game->Frames(2);
  }
  // Five scenes give three starts: neighbours that share a clip let it play on, and going back to
  // Home starts its clip again.
  EXPECT_THAT(game->TakeSounds(), ElementsAre("Home", "Salon", "Home"));
}

TEST_F(Sound, ClickSoundsComeOnThePressAndOnTheClick) {
  SceneObject& root = Spawn(R"({"components": {"UiRoot": {}, "TouchArea": {},
      "ClickSound": {"clipName": "Pop"}, "ClickSoundEvent": {"eventName": "Swipe Left"}}})");
  game->Frames();
  game->Down(game->Centre(root));
  EXPECT_THAT(game->TakeSounds(), ElementsAre("Swipe Left"));
  game->Up();
  EXPECT_THAT(game->TakeSounds(), ElementsAre("Pop"));
}

}  // namespace
