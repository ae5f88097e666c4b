#include "device/linux/linux_file_provider.h"

#include "device/file_name.h"
#include "device/linux/in_background.h"
#include "engine/data/files.h"
#include "engine/scene/scenes.h"

namespace device {

std::filesystem::path LinuxFileProvider::PathOf(const ProvidedFile& file) const {
  if (!file.authority.ends_with(kAuthoritySuffix)) {
    throw DeviceError("there is no provider \"" + file.authority + "\"");
  }
  const std::string package = file.authority.substr(0, file.authority.rfind(kAuthoritySuffix));
  _folder.RequireSibling(package);
  return FileIn(_folder.FilesFolder(package) / kFolder, file.name);
}

bool LinuxFileProvider::Exists(const ProvidedFile& file) const {
  try {
    return std::filesystem::is_regular_file(PathOf(file));
  } catch (const std::exception&) {
    return false;
  }
}

std::string LinuxFileProvider::Read(const ProvidedFile& file) const {
  std::optional<std::string> bytes = engine::Files::Read(PathOf(file));
  if (!bytes) throw DeviceError("\"" + file.name + "\" can't be read from " + file.authority);
  return std::move(*bytes);
}

void LinuxFileProvider::Write(const ProvidedFile& file, const std::string& bytes) {
  engine::Files::Write(PathOf(file), bytes);
}

bool LinuxFileProvider::Delete(const ProvidedFile& file) {
  return std::filesystem::remove(PathOf(file));
}

std::shared_ptr<const ImageLoader> LinuxFileProvider::LoadImageAsync(const ProvidedFile& file) {
  const auto loader = std::make_shared<ImageLoader>();
  const auto bytes = std::make_shared<std::string>();
  InBackground([provider = *this, file, bytes] { *bytes = provider.Read(file); },
               [name = file.name, loader, bytes](bool worked) {
                 loader->finished = true;
                 if (worked) loader->loadedData = std::move(*bytes);
                 engine::Scenes::Send(kReceiver, "OnAsyncTextureLoaded", name);
               });
  return loader;
}

std::shared_ptr<const FileSaver> LinuxFileProvider::SaveAsync(const ProvidedFile& file,
                                                              std::string bytes) {
  const auto saver = std::make_shared<FileSaver>();
  InBackground(
      [provider = *this, file, bytes = std::move(bytes)]() mutable { provider.Write(file, bytes); },
      [name = file.name, saver](bool worked) {
        *saver = {.finished = true, .savingResult = worked};
        engine::Scenes::Send(kReceiver, "OnAsyncFileSaved", name);
      });
  return saver;
}

}  // namespace device
