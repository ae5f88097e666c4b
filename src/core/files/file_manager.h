#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/texture_decoding.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace KivoCore {

/// The app's files: private textures, and the textures and texts that all of the maker's apps on
/// the device share. Failures are logged and give false or an empty result; nothing throws.
///
/// Loaded textures are kept until the active scene changes, and whether a texture's file exists is
/// remembered until the next resume.
class FileManager : public engine::Component {
 public:
  static constexpr const char* PREFS_KEY = "KivoCore_FilesList";
  static inline engine::Ref<FileManager> instance;

  /// From its first frame on.
  bool IsReady() const { return _isReady; }

  // Private textures. A name that exists is not overwritten.
  std::string GetTexturePathFromName(const std::string& textureName);
  /// Brings the list of names in line with the folder.
  bool TextureExists(const std::string& textureName);
  void SaveTexture(const std::string& textureName, const engine::TexturePtr& texture);
  void SaveTexture(const std::string& textureName, const std::string& textureBytes);
  bool DeleteTexture(const std::string& textureName, bool logErrorIfNotExist);
  engine::TexturePtr TryLoadTexture(const std::string& textureName);
  engine::Sprite GetSprite(const std::string& textureName);
  const std::vector<std::string>& GetFilesList() const { return _nameList.list; }
  void SaveFileNamesToPrefs() const;

  // Shared textures. A name that exists is not overwritten.
  std::string GetSharedTexturePathFromName(const std::string& textureName);
  bool SharedTextureExists(const std::string& textureName);
  void SaveSharedTexture(const std::string& textureName, const engine::TexturePtr& texture);
  void SaveSharedTexture(const std::string& textureName, const std::string& textureBytes);
  engine::Routine SaveSharedTextureAsync(std::string textureName, std::string textureBytes);
  bool DeleteSharedTexture(const std::string& textureName, bool logErrorIfNotExist);
  void RemoveSharedTextureFromMemory(const std::string& textureName);
  bool IsSharedTextureInMemory(const std::string& textureName) const {
    return _cachedSharedTextures.contains(textureName);
  }
  engine::TexturePtr TryLoadSharedTexture(const std::string& textureName);
  engine::Sprite GetSharedSprite(const std::string& textureName);
  /// Answers once, inside the call when the texture is in memory or missing. The callback may
  /// outlive its caller, so it captures a `Ref`.
  void TryLoadSharedTextureAsync(const std::string& textureName, TextureCallback callback);

  // Shared texts.
  std::string GetSharedTextFilePath(const std::string& fileName) const;
  std::optional<std::string> TryLoadSharedTextFile(const std::string& fileName) const;
  bool SaveSharedTextFile(const std::string& fileName, const std::string& content);
  bool DeleteSharedTextFile(const std::string& fileName, bool logErrorIfNotExist);

  bool FileExists(const std::string& path, bool isShared);
  /// The callbacks of the loads under way never come.
  void StopAndDiscardAllAsyncOperations();
  void ClearCachedTextures();
  /// Another app may have changed the shared files meanwhile.
  void OnGameResume() { _cachedFileExistsCheck.clear(); }

 private:
  struct NameList {
    std::vector<std::string> list;
    void Describe(engine::Fields& fields) { fields.Add("list", list); }
  };
  struct AsyncTextureRequest {
    bool isDone = false;
  };
  using Textures = std::map<std::string, engine::TexturePtr>;
  using Paths = std::map<std::string, std::string>;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLowMemory();
  void OnActiveSceneChanged(engine::Scene& /*active*/) { ClearCachedTextures(); }

  // What private and shared textures have in common.
  static bool IsNamed(const std::string& textureName);
  static bool CanLoad(const std::string& textureName);
  static std::string PathOf(const std::string& textureName, const std::string& folder, Paths& memo);
  static std::optional<std::string> Encoded(const std::string& textureName,
                                            const engine::TexturePtr& texture);
  bool CanSave(const std::string& textureName, const std::string& textureBytes, bool isShared);
  bool CanDelete(const std::string& textureName, bool isShared, bool logErrorIfNotExist);
  static StoredPicture LoadFile(std::string_view operation, const std::string& textureName,
                                const std::string& path);
  /// After a shared load that gave no texture.
  void ForgetIfDamaged(const std::string& textureName, const StoredPicture& picture);
  static engine::TexturePtr Cached(const Textures& cache, const std::string& textureName);
  static std::string SetPrivatePathIfNeeded(const std::string& path);

  void Unlist(const std::string& textureName);
  bool HasSharedArea() const;
  engine::Routine TryLoadSharedTextureAsyncInternal(std::string textureName,
                                                    TextureCallback callback);

  bool _isReady = false;
  NameList _nameList;
  std::string _folderPath;
  /// Empty on Android, where a shared path only serves as a key of `_cachedFileExistsCheck`.
  std::string _sharedFolderPath;
  Textures _cachedTextures;
  Textures _cachedSharedTextures;
  Paths _cachedTextureNames;
  Paths _cachedSharedTextureNames;
  std::map<std::string, bool> _cachedFileExistsCheck;
  std::map<std::string, std::shared_ptr<AsyncTextureRequest>> _sharedTexturesAsyncLoadingInProgress;
};

}  // namespace KivoCore
