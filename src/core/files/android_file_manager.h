#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/texture_decoding.h"
#include "device/file_provider.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace KivoCore {

/// The files that the maker's apps share on Android. They lie in the folder of one elected app, the
/// holder, which every other app reaches through its provider. Failures are logged.
class AndroidFileManager : public engine::Component {
 public:
  static constexpr const char* SAVE_PACAKAGE = "KivoCore_AndroidFile_SavePackage";

  static inline engine::Ref<AndroidFileManager> Instance;
  /// The stored holder could no longer be used, and another was elected.
  static inline engine::Event<> OnChangedSavingFilesAppsPackageAction;

  void Describe(engine::Fields& fields) override;

  bool TextureExists(const std::string& textureName) const;
  StoredPicture GetTexture2D(const std::string& textureName) const;
  bool SaveTextureBytes(const std::string& textureName, const std::string& bytes);
  /// While that file is being loaded already, it ends at once and the first routine answers both.
  engine::Routine GetTexture2DAsync(std::string textureName,
                                    StoredPictureCallback onGetTextureAction);
  /// While that file is being saved already, it ends at once and drops the bytes.
  engine::Routine SaveTextureBytesAsync(std::string textureName, std::string bytes);

  bool TextFileExists(const std::string& fileName) const;
  std::optional<std::string> GetText(const std::string& fileName) const;
  bool SaveFileText(const std::string& fileName, const std::string& text);
  bool DeleteFile(const std::string& fileName, bool logErrorIfNotExist);

  /// Elects the holder.
  void OnGameResume();

 private:
  struct AndroidTextureLoader {
    std::shared_ptr<const device::ImageLoader> loader;
    std::vector<StoredPictureCallback> action;
    bool isLoaded = false;
  };
  struct AndroidFileSaver {
    std::shared_ptr<const device::FileSaver> saver;
    bool isSavingFinished = false;
  };

  void OnCreate() override;
  void OnAsyncTextureLoaded(const std::string& fileName);
  void OnAsyncFileSaved(const std::string& fileName);

  bool IsHolder() const;
  std::string OwnPath(const std::string& fileName) const;
  device::ProvidedFile HoldersFile(const std::string& fileName) const;
  bool Exists(std::string_view operation, const std::string& fileName) const;
  bool Save(std::string_view operation, const std::string& fileName, const std::string& bytes);
  engine::Routine LoadFromOwnFolder(std::string fileName, StoredPictureCallback onGetTextureAction);

  // Through the holder's provider.
  bool FileExistsInExternalApp(const std::string& fileName) const;
  std::optional<std::string> GetTextFromExternalApp(const std::string& fileName) const;
  /// `damaged` tells a file that was read but that the platform could not decode.
  std::optional<std::string> GetTextureBytesFromExternalApp(const std::string& fileName,
                                                            bool& damaged) const;
  bool SaveFileBytesToExternalApp(const std::string& fileName, const std::string& bytes);
  bool DeleteFileFromExternalApp(const std::string& fileName);

  std::string _savingFilesAppsPackage;
  std::string _folderPath;
  // By file name. The waiting routine owns its entry, so one that is stopped leaves none behind.
  std::map<std::string, std::weak_ptr<AndroidTextureLoader>> _loadingTexturesQueue;
  std::map<std::string, std::weak_ptr<AndroidFileSaver>> _savingFilesQueue;
};

}  // namespace KivoCore
