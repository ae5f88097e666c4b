#pragma once

#include "device/apps.h"
#include "device/linux/device_folder.h"

namespace device {

/// An app is started by its manifest's command, and an address is one more argument: no shell reads
/// either.
class LinuxApps : public Apps {
 public:
  LinuxApps(DeviceFolder folder, bool record_only)
      : _folder(std::move(folder)), _record_only(record_only) {}

  std::vector<Package> Installed() const override;
  bool IsInstalled(const std::string& package) const override;
  bool IsSignedByMaker(const std::string& package) const override;
  bool Launch(const std::string& package) override;
  bool OpenUrlIn(const std::string& package, const std::string& url) override;
  bool OpenUrl(const std::string& url) override;

  /// The package that claims the scheme, which is given with or without its "://".
  std::optional<std::string> PackageForScheme(std::string_view scheme) const;

 private:
  /// A damaged manifest is logged and counts as none.
  std::optional<Manifest> ManifestOf(const std::string& package) const;
  bool Start(const std::vector<std::string>& command, const std::string& announced);

  DeviceFolder _folder;
  bool _record_only;
  /// Started programs that have not been seen to end.
  std::vector<int> _children;
};

}  // namespace device
