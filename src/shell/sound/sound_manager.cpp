/*
 * A clip name is looked up among the loaded clips and sounded on the player of its channel, while
 * an event name first picks one step for each of its parts and then takes the same path. Players
 * are added when a channel is first used and stay in a map that playing, stopping and muting
 * share. The clips are loaded at the first frame, so a sound asked for before that is logged as
 * not found.
 */
#include "shell/sound/sound_manager.h"

#include <algorithm>

#include "core/lifecycle/app_lifecycle_listener.h"
#include "core/utils/system_log.h"
#include "core/utils/timers.h"
#include "engine/base/random.h"

namespace KivoCore {
using namespace engine;
namespace {
const ComponentType<SoundManager> kType;
}

void SoundManager::OnCreate() {
  if (ClaimInstance(instance, *this)) audioSources[0] = Object().Get<AudioPlayer>();
}

void SoundManager::OnFirstFrame() {
  for (const char* folder : {"KivoCore/Sound", "Sound"}) {
    for (const AudioClip& clip : AudioClip::LoadFolder(folder)) {
      // The first clip of a name stays, so one in KivoCore/Sound wins over a namesake in Sound.
      audioClips.emplace(clip.Name(), clip);
    }
  }
}

void SoundManager::AddAudioEvents(const Name_AudioEvent& events) {
  soundsEvents.insert(events.begin(), events.end());
}

AudioClip SoundManager::FindClip(const std::string& clipName) const {
  const auto found = audioClips.find(clipName);
  if (found != audioClips.end()) return found->second;
  Utils::SystemLogError("The clipName [" + clipName + "] was not found!");
  return {};
}

void SoundManager::Play(const std::string& clipName, float volume, float pitch, int channel,
                        bool loop) {
  // Checked before the channel is touched, so an unknown name neither adds a player nor changes
  // the volume or pitch of what sounds there.
  const AudioClip clip = FindClip(clipName);
  if (!clip) return;
  Ref<AudioPlayer>& player = audioSources[channel];
  if (!player) player = Object().Add<AudioPlayer>();
  player->SetVolume(volume);
  player->SetPitch(pitch);
  player->SetLoop(loop);
  if (loop) {
    player->clip = clip;
    player->Play();
  } else {
    // The volume counts twice, on the player and on the shot: 0.5 sounds at 0.25.
    player->PlayOneShot(clip, volume);
  }
}

void SoundManager::PlayDelayed(const std::string& clipName, float delay, float volume, float pitch,
                               int channel, bool loop) {
  // The name is copied into the lambda, as the caller's string may be gone when the timer fires.
  // The clip is looked up only then.
  Utils::SetTimer(*this, delay, [=, this] { Play(clipName, volume, pitch, channel, loop); });
}

std::vector<AudioConfig> SoundManager::PlayEvent(const std::string& eventName, int channel,
                                                 float overrideVolume, float overridePitch) {
  const auto event = soundsEvents.find(eventName);
  if (event == soundsEvents.end()) {
    Utils::SystemLogError("The eventName [" + eventName + "] was not found!");
    return {};
  }
  std::vector<AudioConfig> played;
  for (size_t part = 0; part < event->second.simultaneousConfigs.size(); ++part) {
    const AudioConfig* step =
        PlayConfingEvent(eventName, part, channel, overrideVolume, overridePitch);
    if (step) played.push_back(*step);
  }
  return played;
}

const AudioConfig* SoundManager::PlayConfingEvent(const std::string& eventName, size_t part,
                                                  int channel, float overrideVolume,
                                                  float overridePitch) {
  const auto& steps = soundsEvents.at(eventName).simultaneousConfigs[part].stepConfigs;
  if (steps.empty()) {
    Utils::SystemLogError("configs list is empty for eventName [" + eventName + "]");
    return nullptr;
  }
  const int count = static_cast<int>(steps.size());
  // The counter belongs to one part of one event, so parts with different numbers of steps advance
  // independently.
  const auto [entry, is_new] = soundEventIndexes.try_emplace(fmt::format("{}_{}", eventName, part));
  int& index = entry->second;
  if (is_new) index = Random::Int(0, count);
  // Takes the current index and stores the following one: with 3 steps and index 2, step 2 plays
  // and 0 is left for the next call.
  const AudioConfig& step = steps[std::exchange(index, (index + 1) % count)];
  Play(step.audioClipId, overrideVolume > 0 ? overrideVolume : step.volume,
       overridePitch > 0 ? overridePitch : step.pitch, channel);
  return &step;
}

float SoundManager::GetSoundLength(const std::string& clipName) const {
  return FindClip(clipName).Length();
}

bool SoundManager::IsPlaying(int channel) const {
  if (AppLifecycleListener::IsApplicationQuitting()) return false;
  const auto found = audioSources.find(channel);
  // Unlike the [] in Play, find adds no empty entry for an unused channel, which SetMute would
  // then dereference.
  return found != audioSources.end() && found->second->Playing();
}

void SoundManager::Stop(int channel) {
  if (AppLifecycleListener::IsApplicationQuitting()) return;
  const auto found = audioSources.find(channel);
  if (found == audioSources.end()) {
    Utils::SystemLogError(fmt::format("The channel [{}] does not exist!", channel));
    return;
  }
  found->second->Stop();
}

void SoundManager::SetMute(bool mute, const std::vector<int>& excludeChannels) {
  for (const auto& [channel, player] : audioSources) {
    if (std::ranges::count(excludeChannels, channel) == 0) player->SetMute(mute);
  }
}

}  // namespace KivoCore
