/*
 * Reads the settings files once into a shared service, and gives the manager pointers into it.
 * ReadFiles may trigger the reading early; otherwise OnCreate does.
 */
#include "core/settings/settings_manager.h"

#include "engine/base/service.h"
#include "engine/data/resources.h"
#include "engine/input.h"

namespace KivoCore {
using namespace engine;
namespace {

const ComponentType<SettingsManager> kType;

struct SettingsFiles : Service {
  // Members are initialised before this body runs, so extra is already read when the events from
  // their own file are added.
  SettingsFiles() { extra.audioEvents = Resources::Settings<Name_AudioEvent>("audio_events"); }

  GameSettings main = Resources::Settings<GameSettings>("game");
  GameExtraSettings extra = Resources::Settings<GameExtraSettings>("game_extra");
};

}  // namespace

void SettingsManager::ReadFiles() { Use<SettingsFiles>(); }

void SettingsManager::OnCreate() {
  if (!ClaimInstance(instance, *this)) {
    Log::Warn(fmt::format("A previously awakened SettingsManager exists! [{}]", Label()));
    return;
  }
  _settings = &Use<SettingsFiles>().main;
  _extraSettings = &Use<SettingsFiles>().extra;
}

void SettingsManager::OnFirstFrame() { InitExtraSettings(); }

void SettingsManager::InitExtraSettings() const {
  Input::SetMultiTouch(ExtraSettings().multiTouchEnabled);
  // The receiver is optional; without one, only the touch setting is applied.
  if (hand_over) hand_over(ExtraSettings());
}

}  // namespace KivoCore
