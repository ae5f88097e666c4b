#include "device/linux/linux_gallery.h"

#include "device/file_name.h"
#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/data/files.h"

namespace device {

Permission LinuxGallery::Save(const engine::Bitmap& photo, const std::string& album,
                              const std::string& file_name) {
  std::filesystem::path file = FileIn(FileIn(_folder, album), file_name);
  const auto ends_in = [&](const char* ending) {
    return engine::EqualIgnoringCase(file.extension().string(), ending);
  };
  const bool jpeg = ends_in(".jpg") || ends_in(".jpeg");
  if (!jpeg && !ends_in(".png")) file += ".png";
  try {
    engine::Files::Write(
        file, jpeg ? photo.EncodeJpeg() : photo.EncodePng(engine::Bitmap::Channels::Rgb));
  } catch (const std::system_error& error) {
    if (error.code() != std::errc::permission_denied) throw;
    engine::Log::Error(fmt::format("The photo may not be saved: {}", error.what()));
    return Permission::Denied;
  }
  return Permission::Granted;
}

}  // namespace device
