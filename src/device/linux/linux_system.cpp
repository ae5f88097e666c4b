#include "device/linux/linux_system.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/engine.h"

namespace device {
namespace {

namespace fs = std::filesystem;

constexpr double kMemoryCheckSeconds = 5;
constexpr long kLowMemoryKilobytes = 128L << 10;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path FolderVariable(const char* name, const char* within_home) {
  const fs::path folder = Variable(name);
  return folder.is_absolute() ? folder : fs::path(Variable("HOME")) / within_home;
}

/// The rest of the first line that begins with `prefix`, without its quotes.
std::string LineAfter(const fs::path& file, std::string_view prefix) {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(prefix)) continue;
    std::erase(line, '"');
    return line.substr(prefix.size());
  }
  return "";
}

}  // namespace

void MemoryWatch::Poll() {
  if (engine::Engine::Options().headless || engine::Clock::RealTime() < _next_check) return;
  _next_check = engine::Clock::RealTime() + kMemoryCheckSeconds;
  Check("/proc/meminfo");
}

void MemoryWatch::Check(const fs::path& meminfo) {
  const std::string free = LineAfter(meminfo, "MemAvailable:");
  const bool low = !free.empty() && std::strtol(free.c_str(), nullptr, 10) < kLowMemoryKilobytes;
  if (!std::exchange(_low, low) && low) on_low.Raise();
}

Hardware LinuxSystem::Describe() const {
  utsname kernel{};
  uname(&kernel);
  const std::string model = LineAfter("/sys/devices/virtual/dmi/id/product_name", "");
  const std::string system = LineAfter("/etc/os-release", "PRETTY_NAME=");
  return {.model = model.empty() ? fmt::format("{} {}", kernel.sysname, kernel.machine) : model,
          .name = kernel.nodename,
          .operating_system = system.empty() ? kernel.sysname : system};
}

Locale LinuxSystem::CurrentLocale() const {
  std::string name = _locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (name.empty()) name = Variable(variable);
  }
  // The plain "C" locale speaks American English.
  const Locale locale = Locale::Parse(name);
  return locale.language.empty() ? Locale{"en", "US"} : locale;
}

engine::Event<>& LinuxSystem::OnLowMemory() { return engine::Use<MemoryWatch>().on_low; }

fs::path UserDataFolder() { return FolderVariable("XDG_DATA_HOME", ".local/share"); }

fs::path UserPicturesFolder() {
  const fs::path home = Variable("HOME");
  const std::string named = LineAfter(
      FolderVariable("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs", "XDG_PICTURES_DIR=");
  constexpr std::string_view kHome = "$HOME/";
  if (named.starts_with(kHome)) return home / named.substr(kHome.size());
  return named.starts_with('/') ? fs::path(named) : home / "Pictures";
}

}  // namespace device
