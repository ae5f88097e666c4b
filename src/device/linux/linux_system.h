#pragma once

#include "device/system.h"

namespace device {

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
