#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/settings/audio_settings.h"
#include "engine/media/audio_player.h"

namespace KivoCore {

/// Plays every short sound, by clip or by event, on numbered channels. A channel is one player:
/// the volume, pitch and loop of a new sound also apply to what still sounds there.
class SoundManager : public engine::Component {
 public:
  /// Stays audible while the games library mutes the others.
  static constexpr int kLibraryChannel = std::numeric_limits<int>::max();
  static constexpr const char* kButtonClick = "Library_ButtonClick";

  static inline engine::Ref<SoundManager> instance;

  /// Without `loop` it sounds on top of the channel's other sounds, at `volume` squared.
  void Play(const std::string& clipName, float volume = 1, float pitch = 1, int channel = 0,
            bool loop = false);
  void PlayDelayed(const std::string& clipName, float delay, float volume = 1, float pitch = 1,
                   int channel = 0, bool loop = false);
  /// Plays the next step of each of the event's parts, and returns them. An override counts when
  /// it is above 0.
  std::vector<AudioConfig> PlayEvent(const std::string& eventName, int channel = 0,
                                     float overrideVolume = 0, float overridePitch = 0);
  bool HasEvent(const std::string& eventName) const { return soundsEvents.contains(eventName); }

  /// In seconds; 0 for an unknown clip.
  float GetSoundLength(const std::string& clipName) const;
  bool IsPlaying(int channel = 0) const;
  void Stop(int channel = 0);
  /// A channel that is first used later starts unmuted.
  void SetMute(bool mute, const std::vector<int>& excludeChannels = {});

  void AddAudioEvents(const Name_AudioEvent& events);
  const std::map<int, engine::Ref<engine::AudioPlayer>>& AudioSources() const {
    return audioSources;
  }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  engine::AudioClip FindClip(const std::string& clipName) const;
  /// Plays the part's next step, and gives it; null for a part without steps.
  const AudioConfig* PlayConfingEvent(const std::string& eventName, size_t part, int channel,
                                      float overrideVolume, float overridePitch);

  std::map<int, engine::Ref<engine::AudioPlayer>> audioSources;
  std::map<std::string, engine::AudioClip> audioClips;
  Name_AudioEvent soundsEvents;
  std::map<std::string, int> soundEventIndexes;
};

}  // namespace KivoCore
