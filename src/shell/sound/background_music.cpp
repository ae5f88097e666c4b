/*
 * Scene loads drive the music: each one looks up the scene's name among the registered tracks and
 * hands a new clip to the player on the same object. Tracks must be registered before their scene
 * loads, since nothing here looks again later.
 */
#include "shell/sound/background_music.h"

#include "shell/sound/sound_manager.h"

namespace KivoCore {
using namespace engine;
namespace {
const ComponentType<BackgroundMusic> kType;
}

void BackgroundMusic::OnCreate() {
  if (!ClaimInstance(instance, *this)) return;
  audioSource = Object().Get<AudioPlayer>();
  Scenes::OnLoaded().Subscribe(*this,
                               [this](Scene& scene, Scenes::Mode) { LoadBackgroundMusic(scene); });
}

void BackgroundMusic::LoadBackgroundMusic(const Scene& scene) {
  const auto entry = bgMusics.find(scene.Name());
  // A scene without an entry keeps the earlier music. Two scenes that share a clip keep it
  // running, at the volume and pitch of the first.
  if (entry == bgMusics.end() || entry->second.audioClip == audioSource->clip) return;
  audioSource->clip = entry->second.audioClip;
  audioSource->SetVolume(entry->second.volume);
  audioSource->SetPitch(entry->second.pitch);
  audioSource->Play();
}

void Utils::SetGameSoundMute(bool mute, const std::vector<int>& excludeChannels) {
  BackgroundMusic::instance->SetMute(mute);
  SoundManager::instance->SetMute(mute, excludeChannels);
}

}  // namespace KivoCore
