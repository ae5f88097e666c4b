/*
 * Describes the sounds of the game as plain data: background music for each scene, and events
 * built of nested lists. An event holds parts, a part holds alternatives, and an alternative names
 * a clip with its volume and pitch.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/media/audio_clip.h"

namespace KivoCore {

struct BackgroundMusicConfig {
  engine::AudioClip audioClip;
  float volume = 1;
  float pitch = 1;

  void Describe(engine::Fields& fields) {
    fields.Add("audioClip", audioClip);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
  }
};
/// By scene name.
using Name_Audio = std::map<std::string, BackgroundMusicConfig>;

struct AudioConfig {
  // Names the clip by a text, whereas BackgroundMusicConfig holds the clip itself.
  std::string audioClipId;
  float volume = 1;
  float pitch = 1;

  void Describe(engine::Fields& fields) {
    fields.Add("audioClipId", audioClipId);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
  }
};

/// Alternatives, which take turns.
struct AudioStepConfigCollection {
  std::vector<AudioConfig> stepConfigs;

  void Describe(engine::Fields& fields) { fields.Add("stepConfigs", stepConfigs); }
};

/// An event: parts that sound together.
struct AudioSimultaneousConfigCollection {
  // With two parts, one of three alternatives and one of a single one, two clips sound each time.
  std::vector<AudioStepConfigCollection> simultaneousConfigs;

  void Describe(engine::Fields& fields) { fields.Add("simultaneousConfigs", simultaneousConfigs); }
};
/// By event name.
using Name_AudioEvent = std::map<std::string, AudioSimultaneousConfigCollection>;

}  // namespace KivoCore
