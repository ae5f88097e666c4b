#include "device/linux/device_folder.h"

#include <algorithm>

#include "device/file_name.h"
#include "device/file_provider.h"
#include "engine/data/codecs.h"
#include "engine/data/files.h"

namespace device {
namespace {

namespace fs = std::filesystem;
namespace Files = engine::Files;

constexpr const char* kManifestFile = "manifest.json";
constexpr const char* kSignatureFile = "signature";

}  // namespace

void Manifest::Describe(engine::Fields& fields) {
  fields.Add("name", name);
  fields.Add("urlScheme", urlScheme);
  fields.Add("providers", providers);
  fields.Add("command", command);
}

DeviceFolder::DeviceFolder(fs::path root, std::string own_package, std::string makers_signature)
    : _root(std::move(root)),
      _own_package(std::move(own_package)),
      _makers_signature(std::move(makers_signature)) {}

fs::path DeviceFolder::AppFolder(const std::string& package) const {
  return FileIn(_root, package);
}

fs::path DeviceFolder::FilesFolder(const std::string& package) const {
  return AppFolder(package) / "files";
}

fs::path DeviceFolder::KeysFolder(const std::string& package) const {
  return AppFolder(package) / "keys";
}

fs::path DeviceFolder::SignatureFile(const std::string& package) const {
  return AppFolder(package) / kSignatureFile;
}

void DeviceFolder::InstallSelf(const Manifest& manifest) const {
  const fs::path folder = AppFolder(_own_package);
  if (!fs::exists(SignatureFile(_own_package)))
    Files::Write(SignatureFile(_own_package), _makers_signature);
  const std::string text = engine::ToJsonText(manifest);
  if (Files::Read(folder / kManifestFile) != text) Files::Write(folder / kManifestFile, text);
}

std::vector<std::string> DeviceFolder::Packages() const {
  std::vector<std::string> packages;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(_root, ignored)) {
    if (fs::exists(entry.path() / kManifestFile, ignored)) {
      packages.push_back(entry.path().filename());
    }
  }
  std::ranges::sort(packages);
  return packages;
}

std::optional<Manifest> DeviceFolder::ManifestOf(const std::string& package) const {
  if (!IsPlainName(package)) return std::nullopt;
  const std::optional<std::string> text = Files::Read(AppFolder(package) / kManifestFile);
  if (!text) return std::nullopt;
  return engine::FromJsonText<Manifest>(*text);
}

bool DeviceFolder::IsSignedByMaker(const std::string& package) const {
  return IsPlainName(package) && Files::Read(SignatureFile(package)) == _makers_signature;
}

void DeviceFolder::RequireSibling(const std::string& package) const {
  const std::optional<Manifest> manifest = ManifestOf(package);
  if (!manifest || std::ranges::count(manifest->providers, FileProvider::kClassName) == 0) {
    throw DeviceError("no app \"" + package + "\" with the maker's provider is installed");
  }
  for (const std::string& party : {_own_package, package}) {
    if (!IsSignedByMaker(party)) throw DeviceError("\"" + party + "\" is not signed by the maker");
  }
}

}  // namespace device
