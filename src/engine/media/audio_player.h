#pragma once

#include <memory>
#include <vector>

#include "engine/media/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

struct Voice;

/// Plays its clip, and any number of one-shots on top. Volume, pitch and mute apply to all that it
/// sounds, also to what has begun. It falls silent when it is switched off or destroyed.
class AudioPlayer : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Starts `clip` from its beginning, in place of the one that played. One-shots go on.
  void Play();
  /// Sounds at the player's volume times `volume_scale`, and never loops.
  void PlayOneShot(const AudioClip& one_shot, float volume_scale = 1);
  /// Ends the clip and every one-shot.
  void Stop();
  /// The clip or a one-shot still sounds, muted or not.
  bool Playing() const;

  float Volume() const { return _volume; }
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  /// Switched off while the clip plays, it ends with its current pass.
  void SetLoop(bool loop);
  bool Muted() const { return _mute; }
  void SetMute(bool mute);

  AudioClip clip;
  /// Plays `clip` whenever the player becomes live.
  bool playOnStart = false;

 private:
  struct Sound {
    std::shared_ptr<Voice> voice;
    float volume_scale;
    bool one_shot;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }
  void Begin(const AudioClip& started, float volume_scale, bool one_shot);
  void Apply() const;

  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  std::vector<Sound> _sounds;
};

}  // namespace engine
