#pragma once

#include "device/file_provider.h"
#include "device/linux/device_folder.h"

namespace device {

/// Works directly in the other app's folder, so that app need not be running.
class LinuxFileProvider : public FileProvider {
 public:
  explicit LinuxFileProvider(DeviceFolder folder) : _folder(std::move(folder)) {}

  bool Exists(const ProvidedFile& file) const override;
  std::string Read(const ProvidedFile& file) const override;
  void Write(const ProvidedFile& file, const std::string& bytes) override;
  bool Delete(const ProvidedFile& file) override;
  std::shared_ptr<const ImageLoader> LoadImageAsync(const ProvidedFile& file) override;
  std::shared_ptr<const FileSaver> SaveAsync(const ProvidedFile& file, std::string bytes) override;

 private:
  /// Throws when the file is refused.
  std::filesystem::path PathOf(const ProvidedFile& file) const;

  DeviceFolder _folder;
};

}  // namespace device
