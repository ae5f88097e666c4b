#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// What the two file managers share. A failure is logged as
/// "<operation>: Failed! path[...] Exception[...]" and turned into the result.
namespace KivoCore::FileAccess {

bool Attempt(std::string_view operation, const std::string& path,
             const std::function<void()>& action);

/// Empty, and logged, for a name that would lead out of the folder. No file has the empty path.
std::string PathIn(const std::string& folder, const std::string& fileName);

/// Throws when it can't be read. Any thread may call it.
std::string ReadAllBytes(const std::string& path);

bool Exists(std::string_view operation, const std::string& path);
std::optional<std::string> Read(std::string_view operation, const std::string& path);
bool Write(std::string_view operation, const std::string& path, std::string_view bytes);
bool Delete(std::string_view operation, const std::string& path);
/// The same, but a file that is missing gives false.
bool DeleteIfPresent(std::string_view operation, const std::string& path, bool logErrorIfNotExist);

}  // namespace KivoCore::FileAccess
