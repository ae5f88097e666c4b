#pragma once

#include <filesystem>
#include <string>

#include "device/locale.h"
#include "engine/base/event.h"

namespace device {

/// The running app, as the device knows it.
struct AppIdentity {
  std::string package;
  std::string product_name;
  /// Holds the preferences and whatever else the app keeps.
  std::filesystem::path data_folder;
  /// The folder from which it serves files to other apps.
  std::filesystem::path files_folder;
};

struct Hardware {
  std::string model;
  /// What its owner calls the device.
  std::string name;
  std::string operating_system;
};

class System {
 public:
  virtual ~System() = default;

  virtual const AppIdentity& App() const = 0;
  virtual Hardware Describe() const = 0;
  /// As the device is set now.
  virtual Locale CurrentLocale() const = 0;
  /// Raised when memory runs short.
  virtual engine::Event<>& OnLowMemory() = 0;
};

}  // namespace device
