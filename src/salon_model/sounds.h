#pragma once

#include <string>

#include "shell/sound/sound_manager.h"

/// The salon plays everything once, at its own volume and pitch.
namespace Sounds {

inline constexpr int kMainChannel = 0, kVoiceChannel = 1, kThumbnailChannel = 2;

inline void Play(const std::string& clip, int channel = kMainChannel) {
  KivoCore::SoundManager::instance->Play(clip, 1, 1, channel, false);
}

inline void PlayEvent(const std::string& event, int channel = kMainChannel) {
  KivoCore::SoundManager::instance->PlayEvent(event, channel, 0, 0);
}

}  // namespace Sounds
