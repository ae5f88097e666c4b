#include "device/linux/linux_apps.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <system_error>

#include "engine/base/names.h"
#include "engine/net/http.h"

namespace device {
namespace {

constexpr const char* kBrowserProgram = "xdg-open";

std::string_view SchemeOf(std::string_view url) { return url.substr(0, url.find(':')); }

/// It begins with a scheme, so no program can take it for an option or a path.
bool IsAddress(const std::string& url) {
  return url.find(':') != std::string::npos && std::isalpha(static_cast<unsigned char>(url[0])) &&
         SchemeOf(url).find('/') == std::string_view::npos;
}

/// In a session of its own and without this process's open files, so that it outlives the game.
pid_t Spawn(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  if (error) throw std::system_error(error, std::generic_category(), command[0]);
  return child;
}

}  // namespace

std::vector<Package> LinuxApps::Installed() const {
  std::vector<Package> packages;
  for (const std::string& name : _folder.Packages()) {
    if (const auto manifest = ManifestOf(name)) packages.push_back({name, manifest->providers});
  }
  return packages;
}

bool LinuxApps::IsInstalled(const std::string& package) const {
  return ManifestOf(package).has_value();
}

bool LinuxApps::IsSignedByMaker(const std::string& package) const {
  return _folder.IsSignedByMaker(package);
}

bool LinuxApps::Launch(const std::string& package) {
  const std::optional<Manifest> manifest = ManifestOf(package);
  return manifest && !manifest->command.empty() && Start(manifest->command, package);
}

bool LinuxApps::OpenUrlIn(const std::string& package, const std::string& url) {
  std::optional<Manifest> manifest = ManifestOf(package);
  if (!IsAddress(url) || !manifest || manifest->command.empty()) return false;
  manifest->command.push_back(url);
  return Start(manifest->command, url);
}

bool LinuxApps::OpenUrl(const std::string& url) {
  if (engine::Http::IsWebAddress(url) || url.starts_with("mailto:")) {
    return Start({kBrowserProgram, url}, url);
  }
  const std::optional<std::string> package = PackageForScheme(url);
  return package && OpenUrlIn(*package, url);
}

std::optional<std::string> LinuxApps::PackageForScheme(std::string_view scheme) const {
  if (SchemeOf(scheme).empty()) return std::nullopt;
  for (const std::string& package : _folder.Packages()) {
    const std::optional<Manifest> manifest = ManifestOf(package);
    if (manifest && engine::EqualIgnoringCase(SchemeOf(manifest->urlScheme), SchemeOf(scheme))) {
      return package;
    }
  }
  return std::nullopt;
}

std::optional<Manifest> LinuxApps::ManifestOf(const std::string& package) const {
  try {
    return _folder.ManifestOf(package);
  } catch (const engine::DataError& error) {
    engine::Log::Error(fmt::format("The manifest of \"{}\" is damaged: {}", package, error.what()));
    return std::nullopt;
  }
}

bool LinuxApps::Start(const std::vector<std::string>& command, const std::string& announced) {
  std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  try {
    if (!_record_only) _children.push_back(Spawn(command));
  } catch (const std::system_error& error) {
    engine::Log::Error(fmt::format("\"{}\" can't be opened: {}", announced, error.what()));
    return false;
  }
  on_opened.Raise(announced);
  return true;
}

}  // namespace device
