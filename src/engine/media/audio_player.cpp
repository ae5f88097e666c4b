/*
 * Starts voices on the mixer and holds on to them, to steer them while they sound. Begin makes a
 * voice, gives it the player's settings through Apply and hands it over; each setter stores its
 * value and runs Apply again over all voices. Stopping only sets a flag on the voice, which the
 * mixer acts on.
 */
#include "engine/media/audio_player.h"

#include <algorithm>

#include "engine/media/mixer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
const ComponentType<AudioPlayer> kPlayerType;
}  // namespace

void AudioPlayer::Describe(Fields& fields) {
  fields.Add("clip", clip);
  fields.Add("playOnStart", playOnStart);
  fields.Add("volume", _volume);
  fields.Add("pitch", _pitch);
  fields.Add("loop", _loop);
  fields.Add("mute", _mute);
}

void AudioPlayer::OnEnable() {
  if (playOnStart) Play();
}

// The old voice is only flagged, so it can fade out while the new one starts. With no clip set,
// the old one still ends.
void AudioPlayer::Play() {
  for (const Sound& sound : _sounds) {
    if (!sound.one_shot) sound.voice->stopped = true;
  }
  Begin(clip, 1, false);
}

void AudioPlayer::PlayOneShot(const AudioClip& one_shot, float volume_scale) {
  Begin(one_shot, volume_scale, true);
}

void AudioPlayer::Stop() {
  for (const Sound& sound : _sounds) sound.voice->stopped = true;
  // The mixer has its own hold on each voice, so the fade goes on after this.
  _sounds.clear();
}

bool AudioPlayer::Playing() const {
  return std::ranges::any_of(_sounds, [](const Sound& sound) { return sound.voice->Sounding(); });
}

void AudioPlayer::SetVolume(float volume) {
  _volume = volume;
  Apply();
}

void AudioPlayer::SetPitch(float pitch) {
  _pitch = pitch;
  Apply();
}

void AudioPlayer::SetLoop(bool loop) {
  _loop = loop;
  Apply();
}

void AudioPlayer::SetMute(bool mute) {
  _mute = mute;
  Apply();
}

void AudioPlayer::Begin(const AudioClip& started, float volume_scale, bool one_shot) {
  // Not `Live`: a component beside this one may play from its own `OnCreate`.
  if (!started || !Enabled() || !Object().ActiveInScene()) return;
  // Drops voices that have ended, so that the list does not grow with each one-shot.
  std::erase_if(_sounds, [](const Sound& sound) { return !sound.voice->Sounding(); });
  const auto voice = std::make_shared<Voice>();
  voice->clip = started;
  _sounds.push_back({voice, volume_scale, one_shot});
  // Before the mixer gets the voice, so that its first buffer already has the right gain and
  // pitch.
  Apply();
  Mixer::Start(voice);
  Mixer::OnClipStarted().Raise(started.Name());
}

void AudioPlayer::Apply() const {
  for (const auto& [voice, volume_scale, one_shot] : _sounds) {
    // Only the volume is clamped: volume 1.5 counts as 1, and 0.5 with a scale of 0.8 gives 0.4.
    voice->gain = _mute ? 0 : std::clamp(_volume, 0.0f, 1.0f) * volume_scale;
    voice->pitch = _pitch;
    // A voice that has ended must not come back when looping is switched on later.
    voice->loop = _loop && !one_shot && voice->Sounding();
  }
}

}  // namespace engine
