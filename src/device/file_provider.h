#pragma once

#include <memory>
#include <optional>
#include <string>

#include "device/error.h"

namespace device {

/// A file in the shared folder of another app.
struct ProvidedFile {
  /// That app's package, followed by `FileProvider::kAuthoritySuffix`.
  std::string authority;
  std::string name;
};

// These two are filled in before their message comes.
struct ImageLoader {
  bool finished = false;
  /// PNG or JPEG; empty after a failure.
  std::optional<std::string> loadedData;
};
struct FileSaver {
  bool finished = false;
  bool savingResult = false;
};

/// Reaches the folder that each of the maker's apps serves to the others. Both apps must be signed
/// by the maker, and a name can't lead out of the folder.
class FileProvider {
 public:
  /// What an app that serves files declares, and the folder within its files folder.
  static constexpr const char* kClassName = "com.example.kivo.plugin.PublicFileProvider";
  static constexpr const char* kAuthoritySuffix = ".publicfileprovider";
  static constexpr const char* kFolder = "SharedFiles";
  /// The object that gets the answering messages.
  static constexpr const char* kReceiver = "AndroidFileManager";

  virtual ~FileProvider() = default;

  /// False too when the file is refused.
  virtual bool Exists(const ProvidedFile& file) const = 0;
  /// These three throw when the file is refused or the storage fails.
  virtual std::string Read(const ProvidedFile& file) const = 0;
  virtual void Write(const ProvidedFile& file, const std::string& bytes) = 0;
  /// False when there was no such file.
  virtual bool Delete(const ProvidedFile& file) = 0;

  /// Answered by one "OnAsyncTextureLoaded" with the file's name, also after a failure.
  virtual std::shared_ptr<const ImageLoader> LoadImageAsync(const ProvidedFile& file) = 0;
  /// Answered by one "OnAsyncFileSaved" with the file's name, also after a failure.
  virtual std::shared_ptr<const FileSaver> SaveAsync(const ProvidedFile& file,
                                                     std::string bytes) = 0;
};

}  // namespace device
