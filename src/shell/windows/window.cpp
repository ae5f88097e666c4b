/*
 * Announces a window's opening, closing and destruction through the static events, and plays its
 * sounds through the manager. Closing and destroying are separate steps: `CloseWindow` raises its
 * event and plays the sound, while the object lives on until `CloseWindowEnd` destroys it, which
 * leads to `OnDestroy` and so out of the manager's list.
 */
#include "shell/windows/window.h"

#include "core/lifecycle/app_lifecycle_listener.h"
#include "core/settings/settings_manager.h"
#include "shell/windows/window_manager.h"

namespace KivoCore {
using namespace engine;
namespace {
const ComponentType<Window> kType;
}

void Window::Describe(Fields& fields) {
  fields.Add("openWindowSoundName", openWindowSoundName);
  fields.Add("closeWindowSoundName", closeWindowSoundName);
  fields.Operation("CloseWindow", this, &Window::CloseWindow);
  fields.Operation("CloseWindowEnd", this, &Window::CloseWindowEnd);
}

void Window::OnWindowOpen() {
  if (!openWindowSoundName.empty()) PlaySound(openWindowSoundName);
  OnWindowOpenEvent.Raise(*this);
}

void Window::CloseWindow() {
  OnWindowCloseEvent.Raise(*this);
  if (closeWindowSoundName.empty()) {
    closeWindowSoundName = SettingsManager::instance->ExtraSettings().defaultCloseWindowSound;
  }
  if (closeWindowSoundName != kNoSound) PlaySound(closeWindowSoundName);
}

void Window::PlaySound(const std::string& soundName) { WindowManager::PlaySound(soundName); }

void Window::OnDestroy() {
  // At quit neither the subscribers nor the manager hear of it.
  if (AppLifecycleListener::IsApplicationQuitting()) return;
  OnWindowDestroyEvent.Raise(*this);
  WindowManager::instance->OnWindowDestroyed(*this);
}

}  // namespace KivoCore
