#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace device {

struct Manifest {
  std::string name;
  std::string urlScheme;
  std::vector<std::string> providers;
  /// The program and its arguments.
  std::vector<std::string> command;

  void Describe(engine::Fields& fields);
};

/// A device as one app sees it. Each installed app has a folder named by its package:
///
///     manifest.json  signature  prefs.json  files/SharedFiles/  keys/
///
/// It holds nothing but paths, so any thread may use a copy.
class DeviceFolder {
 public:
  DeviceFolder(std::filesystem::path root, std::string own_package, std::string makers_signature);

  const std::filesystem::path& Root() const { return _root; }
  /// These throw `DeviceError` for a package name that would lead out of the device.
  std::filesystem::path AppFolder(const std::string& package) const;
  std::filesystem::path FilesFolder(const std::string& package) const;
  std::filesystem::path KeysFolder(const std::string& package) const;
  std::filesystem::path SignatureFile(const std::string& package) const;

  /// Renews this app's manifest. As on a phone, it keeps the signature it was first installed with.
  void InstallSelf(const Manifest& manifest) const;

  /// Sorted.
  std::vector<std::string> Packages() const;
  /// Empty when the app is not installed. Throws `DataError` when its manifest is damaged.
  std::optional<Manifest> ManifestOf(const std::string& package) const;
  bool IsSignedByMaker(const std::string& package) const;
  /// Throws `DeviceError` unless the app has the maker's provider, and it and this app are both
  /// signed by the maker.
  void RequireSibling(const std::string& package) const;

 private:
  std::filesystem::path _root;
  std::string _own_package;
  std::string _makers_signature;
};

}  // namespace device
