#include "app/wiring.h"

#include "core/lifecycle/app_lifecycle_listener.h"
#include "core/settings/settings_manager.h"
#include "shell/sound/background_music.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/window_manager.h"

namespace app {
using namespace KivoCore;
namespace {

void HandOver(const GameExtraSettings& settings) {
  WindowManager::instance->AddNameBackScene(settings.nameBackScene);
  BackgroundMusic::instance->AddAudio(settings.backgroundMusics);
  SoundManager::instance->AddAudioEvents(settings.audioEvents);
}

AppLifecycleListener::Broadcasts Broadcasts() {
  AppLifecycleListener::Broadcasts calls;
  // Caches are forgotten first; then come the files, the cloud, the library, the trackers and
  // analytics.
  calls.resume = {};
  return calls;
}

}  // namespace

void WireManagers() {
  SettingsManager::hand_over = HandOver;
  AppLifecycleListener::broadcasts = Broadcasts();
}

}  // namespace app
