#include "device/linux/linux_dialogs.h"

namespace device {

void LinuxDialogs::Show(Dialog) {}

}  // namespace device
