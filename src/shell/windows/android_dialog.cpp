/*
 * Builds a quit dialog from localized sentences and the product's name at the first frame, and
 * hands it to the device on request. Answering yes quits the engine. ShowDialog needs that first
 * frame to have passed, or it hands over a dialog not yet filled in.
 */
#include "shell/windows/android_dialog.h"

#include "core/utils/system_log.h"
#include "device/device.h"
#include "engine/engine.h"
#include "shell/localization/localization_manager.h"

namespace KivoCore {
using namespace engine;
namespace {
const ComponentType<AndroidDialog> kType;
}

void AndroidDialog::OnFirstFrame() {
  // Dereferenced at once, so the localization manager must exist by this component's first frame.
  const LocalizationManager& texts = *LocalizationManager::instance;
  const std::string& product = device::Current().system->App().product_name;
  _dialog = {
      .title = texts.GetLocalizedSentence("android_dialog_title").sentence,
      .message = texts.GetLocalizedSentence("android_dialog_message").Format(product),
      .yes_text = texts.GetLocalizedSentence("yes").sentence,
      .no_text = texts.GetLocalizedSentence("no").sentence,
      .on_yes = Engine::Quit,
  };
}

void AndroidDialog::ShowDialog() const {
  Utils::SystemLog("AndroidDialog: class[device::Device]");
  Utils::SystemLog("AndroidDialog: field[dialogs]");
  device::Current().dialogs->Show(_dialog);
}

}  // namespace KivoCore
