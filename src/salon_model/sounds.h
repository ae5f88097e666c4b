#pragma once

#include <string>

#include "salon_model/play_scene.h"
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

/// The character's own form of a voice event, "Happy Kitty" for "Happy", where there is one.
inline void PlayVoice(const std::string& event) {
  auto& sounds = *KivoCore::SoundManager::instance;
  const std::string own = PlayScene::Current ? event + " " + PlayScene::Current->ThemeName() : "";
  sounds.PlayEvent(sounds.HasEvent(own) ? own : event, kVoiceChannel, 0, 0);
}

}  // namespace Sounds
