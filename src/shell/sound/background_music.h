#pragma once

#include <vector>

#include "core/settings/audio_settings.h"
#include "engine/media/audio_player.h"
#include "engine/scene/scenes.h"

namespace KivoCore {

/// Plays the music of the last loaded scene that has one.
class BackgroundMusic : public engine::Component {
 public:
  static inline engine::Ref<BackgroundMusic> instance;

  void AddAudio(const Name_Audio& musics) { bgMusics.insert(musics.begin(), musics.end()); }
  /// A clip that is playing already goes on undisturbed.
  void LoadBackgroundMusic(const engine::Scene& scene);
  void SetMute(bool mute) { audioSource->SetMute(mute); }

 private:
  void OnCreate() override;

  engine::Ref<engine::AudioPlayer> audioSource;
  Name_Audio bgMusics;
};

namespace Utils {
/// The music, and every sound channel but those listed.
void SetGameSoundMute(bool mute, const std::vector<int>& excludeChannels = {});
}  // namespace Utils

}  // namespace KivoCore
