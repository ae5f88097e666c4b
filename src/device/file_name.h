#pragma once

#include <filesystem>
#include <string_view>

namespace device {

/// One segment of a path, which can't lead out of the folder that it is used in.
bool IsPlainName(std::string_view name);
/// The file of that name directly in the folder. Throws `DeviceError` unless the name is plain.
std::filesystem::path FileIn(const std::filesystem::path& folder, std::string_view name);

}  // namespace device
