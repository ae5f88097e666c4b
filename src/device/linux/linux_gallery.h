#pragma once

#include <filesystem>

#include "device/gallery.h"

namespace device {

/// An album is a folder. Where the user may not write, the permission is denied.
class LinuxGallery : public Gallery {
 public:
  explicit LinuxGallery(std::filesystem::path folder) : _folder(std::move(folder)) {}

  Permission Save(const engine::Bitmap& photo, const std::string& album,
                  const std::string& file_name) override;

 private:
  std::filesystem::path _folder;
};

}  // namespace device
