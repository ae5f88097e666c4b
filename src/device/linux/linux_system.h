#pragma once

#include "device/system.h"
#include "engine/base/service.h"

namespace device {

/// Gives notice each time that the free memory falls below the mark. A headless run, which must
/// repeat exactly, gets none.
class MemoryWatch : public engine::Service {
 public:
  void Poll() override;
  /// From the kernel's account of the memory.
  void Check(const std::filesystem::path& meminfo);

  engine::Event<> on_low;

 private:
  double _next_check = 0;
  bool _low = false;
};

class LinuxSystem : public System {
 public:
  /// An empty `locale` stands for the environment's.
  LinuxSystem(AppIdentity app, std::string locale)
      : _app(std::move(app)), _locale(std::move(locale)) {}

  const AppIdentity& App() const override { return _app; }
  Hardware Describe() const override;
  Locale CurrentLocale() const override;
  engine::Event<>& OnLowMemory() override;

 private:
  AppIdentity _app;
  std::string _locale;
};

/// The user's own folders, as their desktop names them.
std::filesystem::path UserDataFolder();
std::filesystem::path UserPicturesFolder();

}  // namespace device
