#include "shell/windows/android_dialog.h"

#include "device/device.h"
#include "engine/engine.h"

namespace KivoCore {
using namespace engine;
namespace {
const ComponentType<AndroidDialog> kType;
}

void AndroidDialog::OnFirstFrame() {
  _dialog = {
      .title = "Quit",
      .message =
          fmt::format("Do you want to quit {}?", device::Current().system->App().product_name),
      .yes_text = "Yes",
      .no_text = "No",
      .on_yes = Engine::Quit,
  };
}

void AndroidDialog::ShowDialog() const { device::Current().dialogs->Show(_dialog); }

}  // namespace KivoCore
