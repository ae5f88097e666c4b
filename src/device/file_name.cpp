#include "device/file_name.h"

#include <algorithm>

#include "device/error.h"

namespace device {

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         std::ranges::none_of(name, [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

std::filesystem::path FileIn(const std::filesystem::path& folder, std::string_view name) {
  if (!IsPlainName(name)) throw DeviceError("\"" + std::string(name) + "\" is no plain file name");
  return folder / name;
}

}  // namespace device
