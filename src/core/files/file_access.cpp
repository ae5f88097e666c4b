/*
 * Wraps file operations so that an exception becomes a log line and a false or empty result.
 * Attempt does this for the others, which hand it their work as a lambda and collect the result in
 * a captured variable. PathIn builds the paths and gives an empty one for a refused name, which
 * Attempt then turns down.
 */
#include "core/files/file_access.h"

#include <fmt/core.h>

#include "core/utils/system_log.h"
#include "device/file_name.h"
#include "engine/data/files.h"

namespace KivoCore::FileAccess {

namespace fs = std::filesystem;

bool Attempt(std::string_view operation, const std::string& path,
             const std::function<void()>& action) {
  // Not logged here, as PathIn has already reported the name.
  if (path.empty()) return false;
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Utils::SystemLogError(
        fmt::format("{}: Failed! path[{}] Exception[{}]", operation, path, error.what()));
    return false;
  }
}

std::string PathIn(const std::string& folder, const std::string& fileName) {
  if (device::IsPlainName(fileName)) return folder + "/" + fileName;
  Utils::SystemLogError("Not a plain file name! fileName[" + fileName + "]");
  return "";
}

std::string ReadAllBytes(const std::string& path) {
  std::optional<std::string> bytes = engine::Files::Read(path);
  // Thrown rather than returned, so that the reason reaches the log of whoever catches it.
  if (!bytes) throw std::runtime_error("the file can't be read");
  return std::move(*bytes);
}

bool Exists(std::string_view operation, const std::string& path) {
  bool exists = false;
  // A missing file or a folder gives false without an exception, so neither is logged.
  Attempt(operation, path, [&] { exists = fs::is_regular_file(path); });
  return exists;
}

std::optional<std::string> Read(std::string_view operation, const std::string& path) {
  std::optional<std::string> bytes;
  Attempt(operation, path, [&] { bytes = ReadAllBytes(path); });
  return bytes;
}

bool Write(std::string_view operation, const std::string& path, std::string_view bytes) {
  return Attempt(operation, path, [&] { engine::Files::Write(path, bytes); });
}

bool Delete(std::string_view operation, const std::string& path) {
  // remove() doesn't throw for a missing file, so deleting one counts as success. DeleteIfPresent
  // checks first for that reason.
  return Attempt(operation, path, [&] { fs::remove(path); });
}

bool DeleteIfPresent(std::string_view operation, const std::string& path, bool logErrorIfNotExist) {
  if (Exists(operation, path)) return Delete(operation, path);
  if (logErrorIfNotExist) {
    Utils::SystemLogError("fileName " + fs::path(path).filename().string() + " doesn't exists!");
  }
  return false;
}

}  // namespace KivoCore::FileAccess
