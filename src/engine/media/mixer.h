#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>

#include "engine/base/event.h"
#include "engine/media/audio_clip.h"

namespace engine {

/// One sounding of a clip. Its owner may change the settings, not the clip, while it sounds.
struct Voice {
  AudioClip clip;
  std::atomic<float> gain = 1;
  /// The speed: 2 is an octave higher and half as long.
  std::atomic<float> pitch = 1;
  std::atomic<bool> loop = false;
  std::atomic<bool> stopped = false;
  /// Seconds into the clip, by the game's clock: the game sees the same with or without a device.
  double time = 0;

  bool Sounding() const { return !stopped && time < clip.Length(); }
};

/// Sums the voices for the sound card. Headless or without one, they only keep their time.
namespace Mixer {

void Start(std::shared_ptr<Voice> voice);

/// With the clip's name, whenever an audio player starts one.
Event<const std::string&>& OnClipStarted();

/// Fills in what a sound card would be given next: left and right in turn, from -1 to 1. For use
/// without one; it waits for the clips to be decoded.
void Render(std::span<float> output);

}  // namespace Mixer
}  // namespace engine
