/*
 * Stores the app's private textures as PNG files and keeps a list of their names in the prefs,
 * together with helpers that the shared textures use too. A load goes from the texture cache to
 * the existence check and then to the file; a save or delete changes the file first, then the
 * caches and the list. Existence answers are remembered by path, so whatever changes a file has to
 * erase its entry. OnCreate sets the folders and OnFirstFrame loads the list, and both must come
 * before the textures are used.
 */
#include "core/files/file_manager.h"

#include <algorithm>

#include "core/files/android_file_manager.h"
#include "core/files/file_access.h"
#include "core/native/ios_kivo_api.h"
#include "core/utils/platform.h"
#include "core/utils/sprites.h"
#include "core/utils/system_log.h"
#include "device/device.h"
#include "engine/data/prefs.h"
#include "engine/scene/scenes.h"

namespace KivoCore {
namespace {

using engine::TexturePtr;
using Utils::SystemLog;
using Utils::SystemLogError;

const engine::ComponentType<FileManager> kType;

}  // namespace

void FileManager::OnCreate() {
  // When the claim fails, the object gets no folders and no subscriptions.
  if (!engine::ClaimInstance(instance, *this)) return;
  device::System& system = *device::Current().system;
  _folderPath = system.App().data_folder;
  system.OnLowMemory().Subscribe(*this, &FileManager::OnLowMemory);
  engine::Scenes::OnActiveChanged().Subscribe(*this, &FileManager::OnActiveSceneChanged);
  // In the editor the shared folder lies beside the data folder, so a data folder of /work/app
  // gives /work/SharedFiles. On iOS it is the app group's folder. Elsewhere it stays empty, which
  // HasSharedArea accepts only on Android.
  if (Utils::IsEditor()) {
    _sharedFolderPath = system.App().data_folder.parent_path() / "SharedFiles";
    FileAccess::Attempt("Create SharedFiles Directory", _sharedFolderPath,
                        [&] { std::filesystem::create_directories(_sharedFolderPath); });
  } else if (Utils::IsIOS()) {
    _sharedFolderPath = IOSKivoAPI::GetAppGroupSharedFolder();
  }
}

void FileManager::OnFirstFrame() {
  try {
    const std::string stored = engine::Prefs::GetText(PREFS_KEY);
    // If the stored text can't be parsed, the assignment doesn't happen and the list stays as it
    // was. TextureExists adds names again as it meets their files.
    if (!stored.empty()) _nameList = engine::FromJsonText<NameList>(stored);
  } catch (const engine::DataError& error) {
    SystemLogError(
        fmt::format("LoadFilesList: Failed! PREFS_KEY[{}] Exception[{}]", PREFS_KEY, error.what()));
  }
  // Set after a failure too, or whoever waits for IsReady would wait for ever.
  _isReady = true;
}

void FileManager::OnLowMemory() {
  SystemLog("OnLowMemory");
  // On Android the event is only logged and the textures stay in memory.
  if (!Utils::IsAndroidBuild()) ClearCachedTextures();
}

void FileManager::ClearCachedTextures() {
  _cachedTextures.clear();
  _cachedSharedTextures.clear();
}

bool FileManager::FileExists(const std::string& path, bool isShared) {
  if (path.empty()) {
    SystemLogError("path is null or empty!");
    return false;
  }
  // try_emplace adds false for a new path and leaves a known one alone, so the disk or the
  // provider is asked once per path. The answer, false included, then stands until a save, a
  // delete or the next resume erases it.
  const auto [memo, isNew] = _cachedFileExistsCheck.try_emplace(path);
  if (isNew) {
    // On Android the shared path is only a key, so the texture name is taken back out of it:
    // /icon.png gives icon, and TextureExists appends .png again.
    memo->second =
        isShared && Utils::IsAndroidBuild()
            ? AndroidFileManager::Instance->TextureExists(std::filesystem::path(path).stem())
            : FileAccess::Exists("FileExists", path);
  }
  return memo->second;
}

bool FileManager::IsNamed(const std::string& textureName) {
  if (textureName.empty()) SystemLogError("textureName is null or empty!");
  return !textureName.empty();
}

bool FileManager::CanLoad(const std::string& textureName) {
  if (textureName.empty()) SystemLogError("textureName is null or empty");
  return !textureName.empty();
}

// The first path built for a name is kept, so the folder must be set before any path is asked for.
// A refused name leaves an empty string in the memo and is therefore tried, and logged, again on
// each call.
std::string FileManager::PathOf(const std::string& textureName, const std::string& folder,
                                Paths& memo) {
  if (!IsNamed(textureName)) return "";
  std::string& path = memo[textureName];
  if (path.empty()) path = FileAccess::PathIn(folder, textureName + ".png");
  return path;
}

std::optional<std::string> FileManager::Encoded(const std::string& textureName,
                                                const TexturePtr& texture) {
  if (texture) return texture->Pixels().EncodePng();
  SystemLogError("texture is null! textureName[" + textureName + "]");
  return std::nullopt;
}

// A refused name has no file and so passes this check. For a private texture it is Write that
// stops it, because its path is empty.
bool FileManager::CanSave(const std::string& textureName, const std::string& textureBytes,
                          bool isShared) {
  if (!IsNamed(textureName)) return false;
  if (textureBytes.empty()) {
    SystemLogError("textureBytes is null! textureName[" + textureName + "]");
    return false;
  }
  const bool exists = isShared ? SharedTextureExists(textureName) : TextureExists(textureName);
  if (exists) SystemLogError("Texture " + textureName + " already exists!");
  return !exists;
}

// The check for a private texture goes through TextureExists, so it may also correct the list.
bool FileManager::CanDelete(const std::string& textureName, bool isShared,
                            bool logErrorIfNotExist) {
  const bool exists = isShared ? SharedTextureExists(textureName) : TextureExists(textureName);
  if (!exists && logErrorIfNotExist) SystemLogError("Texture " + textureName + " doesn't exists!");
  return exists;
}

StoredPicture FileManager::LoadFile(std::string_view operation, const std::string& textureName,
                                    const std::string& path) {
  const std::optional<std::string> bytes = FileAccess::Read(operation, path);
  // An unreadable file gives the empty result and is not treated as damaged; only bytes that were
  // read can be.
  if (!bytes) return {};
  StoredPicture picture = DecodeStored(*bytes);
  if (picture.damaged) {
    SystemLog(fmt::format("{} for textureName[{}] in path[{}]",
                          bytes->empty() ? "byteArray is null" : "Failed to load image",
                          textureName, path));
  }
  return picture;
}

TexturePtr FileManager::Cached(const Textures& cache, const std::string& textureName) {
  const auto found = cache.find(textureName);
  return found == cache.end() ? nullptr : found->second;
}

// Only iOS needs another path for changing a file. An empty path is passed through, so that
// Attempt still turns it down.
std::string FileManager::SetPrivatePathIfNeeded(const std::string& path) {
  return Utils::IsIOS() && !path.empty() ? device::Current().ios->WritablePath(path).string()
                                         : path;
}

std::string FileManager::GetTexturePathFromName(const std::string& textureName) {
  return PathOf(textureName, _folderPath, _cachedTextureNames);
}

bool FileManager::TextureExists(const std::string& textureName) {
  if (!IsNamed(textureName)) return false;
  const bool listed = std::ranges::count(_nameList.list, textureName) > 0;
  const bool present = FileExists(GetTexturePathFromName(textureName), false);
  // The folder is right and the list is adjusted to it. A file without a name in the list is
  // added, and a name without a file is removed; both are logged and stored at once.
  if (present && !listed) {
    SystemLogError("Name " + textureName + " is NOT in the list but actually exists!");
    _nameList.list.push_back(textureName);
    SaveFileNamesToPrefs();
  } else if (listed && !present) {
    SystemLogError("Name " + textureName + " is in the list but not actually exists!");
    Unlist(textureName);
  }
  return present;
}

void FileManager::SaveTexture(const std::string& textureName, const TexturePtr& texture) {
  if (const auto bytes = Encoded(textureName, texture)) SaveTexture(textureName, *bytes);
}

void FileManager::SaveTexture(const std::string& textureName, const std::string& textureBytes) {
  if (!CanSave(textureName, textureBytes, false)) return;
  const std::string path = GetTexturePathFromName(textureName);
  // After a failed write the list and the remembered answer stay as they were, and both still say
  // that there is no file.
  if (!FileAccess::Write("SaveTexture", path, textureBytes)) return;
  // CanSave has just made FileExists remember false for this path, which the write made untrue.
  _cachedFileExistsCheck.erase(path);
  // Can't create a duplicate: CanSave found no file, and TextureExists drops a listed name that
  // has none.
  _nameList.list.push_back(textureName);
  SaveFileNamesToPrefs();
}

bool FileManager::DeleteTexture(const std::string& textureName, bool logErrorIfNotExist) {
  if (!CanDelete(textureName, false, logErrorIfNotExist)) return false;
  const std::string path = GetTexturePathFromName(textureName);
  if (!FileAccess::Delete("DeleteTexture", SetPrivatePathIfNeeded(path))) return false;
  // The key is the plain path that FileExists used, not the one that SetPrivatePathIfNeeded gives
  // on iOS.
  _cachedFileExistsCheck.erase(path);
  // Without this, TryLoadTexture would go on returning the deleted texture from memory.
  _cachedTextures.erase(textureName);
  Unlist(textureName);
  return true;
}

TexturePtr FileManager::TryLoadTexture(const std::string& textureName) {
  if (!CanLoad(textureName)) return nullptr;
  if (TexturePtr cached = Cached(_cachedTextures, textureName)) return cached;
  if (!TextureExists(textureName)) return nullptr;
  TexturePtr texture =
      LoadFile("TryLoadTexture", textureName, GetTexturePathFromName(textureName)).texture;
  if (!texture) {
    // Only the name is dropped; the file stays in the folder.
    Unlist(textureName);
    return nullptr;
  }
  texture->name = textureName;
  return _cachedTextures[textureName] = texture;
}

engine::Sprite FileManager::GetSprite(const std::string& textureName) {
  if (const TexturePtr texture = TryLoadTexture(textureName)) return Utils::CreateSprite(texture);
  SystemLogError("No texture found with name " + textureName);
  return {};
}

void FileManager::Unlist(const std::string& textureName) {
  std::erase(_nameList.list, textureName);
  SaveFileNamesToPrefs();
}

// Replaces the stored list as a whole, so OnFirstFrame must have loaded it before this is called.
void FileManager::SaveFileNamesToPrefs() const {
  engine::Prefs::SetText(PREFS_KEY, engine::ToJsonText(_nameList));
}

}  // namespace KivoCore
