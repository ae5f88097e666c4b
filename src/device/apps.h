#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"

namespace device {

struct Package {
  std::string name;
  /// The class names of the providers that it declares.
  std::vector<std::string> providers;
};

/// The installed apps, and the ways out of this one.
class Apps {
 public:
  virtual ~Apps() = default;

  /// This app included. One that can't be read is logged and left out.
  virtual std::vector<Package> Installed() const = 0;
  virtual bool IsInstalled(const std::string& package) const = 0;
  virtual bool IsSignedByMaker(const std::string& package) const = 0;

  /// False when it is not installed or can't be started.
  virtual bool Launch(const std::string& package) = 0;
  /// Has that app show the address. False when the address is empty or the app can't be started.
  virtual bool OpenUrlIn(const std::string& package, const std::string& url) = 0;
  /// A web or mail address opens in the browser, any other in the app that claims its scheme. False
  /// when nothing can show it.
  virtual bool OpenUrl(const std::string& url) = 0;

  /// With each address or package that was opened.
  engine::Event<const std::string&> on_opened;
};

}  // namespace device
