/*
 * Turns pointer input into sound requests: a click plays a clip at the component's own volume, a
 * press plays a named event at the volumes its steps give.
 */
#include "shell/sound/click_sound.h"

#include "shell/sound/sound_manager.h"

namespace KivoCore {
using namespace engine;
namespace {
const ComponentType<ClickSound> kClipType;
const ComponentType<ClickSoundEvent> kEventType;
}  // namespace

void ClickSound::Describe(Fields& fields) {
  fields.Add("clipName", clipName);
  fields.Add("volume", volume);
}

void ClickSound::OnPointerClick(const PointerEvent&) {
  SoundManager::instance->Play(clipName, volume);
}

void ClickSoundEvent::OnPointerDown(const PointerEvent&) {
  SoundManager::instance->PlayEvent(eventName);
}

}  // namespace KivoCore
