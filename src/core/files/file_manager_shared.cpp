// The file manager's shared area: the holder's folder on Android, a plain folder elsewhere.

#include "core/files/android_file_manager.h"
#include "core/files/file_access.h"
#include "core/files/file_manager.h"
#include "core/utils/platform.h"
#include "core/utils/sprites.h"
#include "core/utils/system_log.h"

namespace KivoCore {

using engine::Routine;
using engine::TexturePtr;
using Utils::IsAndroidBuild;
using Utils::SystemLogError;

// An empty folder has to be caught here. PathIn would turn it and icon.png into /icon.png, which
// is not empty, so Attempt would not turn it down. On Android that same string is harmless, since
// it only serves as a key.
bool FileManager::HasSharedArea() const {
  if (IsAndroidBuild() || !_sharedFolderPath.empty()) return true;
  SystemLogError("sharedFolderPath is null or empty");
  return false;
}

std::string FileManager::GetSharedTexturePathFromName(const std::string& textureName) {
  return PathOf(textureName, _sharedFolderPath, _cachedSharedTextureNames);
}

// Shared textures have no list of names. The answer is the remembered one, so a change made by
// another app shows only after the next resume.
bool FileManager::SharedTextureExists(const std::string& textureName) {
  return IsNamed(textureName) && FileExists(GetSharedTexturePathFromName(textureName), true);
}

void FileManager::SaveSharedTexture(const std::string& textureName, const TexturePtr& texture) {
  if (const auto bytes = Encoded(textureName, texture)) SaveSharedTexture(textureName, *bytes);
}

void FileManager::SaveSharedTexture(const std::string& textureName,
                                    const std::string& textureBytes) {
  // HasSharedArea comes first, because CanSave already builds and remembers a path from the
  // folder.
  if (!HasSharedArea() || !CanSave(textureName, textureBytes, true)) return;
  const std::string path = GetSharedTexturePathFromName(textureName);
  if (IsAndroidBuild()) {
    AndroidFileManager::Instance->SaveTextureBytes(textureName, textureBytes);
  } else {
    FileAccess::Write("SaveSharedTexture", path, textureBytes);
  }
  // Done whether or not the write succeeded. CanSave left false behind for this path, and the next
  // check then looks at the real state.
  _cachedFileExistsCheck.erase(path);
}

// The parameters are taken by value because the routine goes on after the caller has returned,
// when references could dangle. Outside Android nothing is awaited: the file is written before the
// routine ends.
Routine FileManager::SaveSharedTextureAsync(std::string textureName, std::string textureBytes) {
  if (!IsAndroidBuild()) co_return SaveSharedTexture(textureName, textureBytes);
  if (!CanSave(textureName, textureBytes, true)) co_return;
  const std::string path = GetSharedTexturePathFromName(textureName);
  // Before as well as after: the file is written even when this routine is stopped.
  _cachedFileExistsCheck.erase(path);
  co_await AndroidFileManager::Instance->SaveTextureBytesAsync(textureName,
                                                               std::move(textureBytes));
  // While the save was under way, another call may have asked for the file and had false
  // remembered. Erasing again makes the next check ask the holder.
  _cachedFileExistsCheck.erase(path);
}

bool FileManager::DeleteSharedTexture(const std::string& textureName, bool logErrorIfNotExist) {
  if (!CanDelete(textureName, true, logErrorIfNotExist)) return false;
  const std::string path = GetSharedTexturePathFromName(textureName);
  const bool deleted =
      IsAndroidBuild()
          ? AndroidFileManager::Instance->DeleteFile(textureName + ".png", logErrorIfNotExist)
          : FileAccess::Delete("DeleteSharedTexture", SetPrivatePathIfNeeded(path));
  // If the deletion failed, the texture in memory and the remembered answer are kept, as the file
  // may still be there.
  if (!deleted) return false;
  _cachedFileExistsCheck.erase(path);
  _cachedSharedTextures.erase(textureName);
  return true;
}

// Only the copy in memory goes. The file stays, and the next load reads it again.
void FileManager::RemoveSharedTextureFromMemory(const std::string& textureName) {
  if (IsNamed(textureName) && _cachedSharedTextures.erase(textureName) == 0) {
    SystemLogError("No shared texture found in chache for textureName[" + textureName + "]");
  }
}

TexturePtr FileManager::TryLoadSharedTexture(const std::string& textureName) {
  if (!CanLoad(textureName) || !HasSharedArea()) return nullptr;
  // Looked up before the file is checked, so a texture in memory is returned even if another app
  // has deleted its file meanwhile.
  if (TexturePtr cached = Cached(_cachedSharedTextures, textureName)) return cached;
  if (!SharedTextureExists(textureName)) return nullptr;
  const StoredPicture picture = IsAndroidBuild()
                                    ? AndroidFileManager::Instance->GetTexture2D(textureName)
                                    : LoadFile("TryLoadSharedTexture", textureName,
                                               GetSharedTexturePathFromName(textureName));
  if (!picture.texture) {
    // Must come before the return, as a damaged file is deleted here. The next SharedTextureExists
    // then gives false, and the texture can be saved again under its name.
    ForgetIfDamaged(textureName, picture);
    return nullptr;
  }
  picture.texture->name = "SharedTexture_" + textureName;
  return _cachedSharedTextures[textureName] = picture.texture;
}

void FileManager::ForgetIfDamaged(const std::string& textureName, const StoredPicture& picture) {
  // A damaged file would never be downloaded again. One that could not be read this time is kept:
  // it is shared by all of the maker's apps, and the next load tries again.
  if (picture.damaged) DeleteSharedTexture(textureName, false);
}

engine::Sprite FileManager::GetSharedSprite(const std::string& textureName) {
  if (const auto texture = TryLoadSharedTexture(textureName)) return Utils::CreateSprite(texture);
  SystemLogError("No shared texture found with name " + textureName);
  return {};
}

void FileManager::TryLoadSharedTextureAsync(const std::string& textureName,
                                            TextureCallback callback) {
  // Start makes the load a routine of this component, which is why StopRoutines can end it.
  Start(TryLoadSharedTextureAsyncInternal(textureName, std::move(callback)));
}

Routine FileManager::TryLoadSharedTextureAsyncInternal(std::string textureName,
                                                       TextureCallback callback) {
  // The callback is called on the early ways out too, so the caller is answered whatever the
  // reason.
  if (!CanLoad(textureName) || !HasSharedArea()) co_return callback(nullptr);
  if (TexturePtr cached = Cached(_cachedSharedTextures, textureName)) co_return callback(cached);
  if (_sharedTexturesAsyncLoadingInProgress.contains(textureName)) {
    // A copy of the pointer is needed: the first routine erases the map entry when it ends, while
    // this one still has to read isDone.
    const auto running = _sharedTexturesAsyncLoadingInProgress[textureName];
    co_await engine::Until([&] { return running->isDone; });
    // The result is taken from the cache, so a failed load gives nullptr here, and the file is not
    // read a second time.
    co_return callback(Cached(_cachedSharedTextures, textureName));
  }
  if (!SharedTextureExists(textureName)) co_return callback(nullptr);

  const auto request = std::make_shared<AsyncTextureRequest>();
  // Registered before the first wait, so that a second call for the same name finds it and doesn't
  // start a load of its own.
  _sharedTexturesAsyncLoadingInProgress[textureName] = request;
  StoredPicture picture;
  if (IsAndroidBuild()) {
    // The answer is shared, as it comes after this routine's end when the load joins another.
    const auto answer = std::make_shared<StoredPicture>();
    co_await AndroidFileManager::Instance->GetTexture2DAsync(
        textureName, [answer](const StoredPicture& loaded) { *answer = loaded; });
    picture = *answer;
  } else {
    const std::string path = GetSharedTexturePathFromName(textureName);
    // The reader gets its own copy of the path. If it throws, there is no texture, and the reason
    // is logged below.
    const TextureDecoding decoding([path] { return FileAccess::ReadAllBytes(path); });
    co_await decoding.Finished();
    picture = decoding.Picture();
    if (!picture.texture) {
      SystemLogError("DownloadTexture: error[" + decoding.Error() + "] uri[file://" + path + "]");
    }
  }
  if (picture.texture) {
    picture.texture->name = "SharedTexture_Async_" + textureName;
    // The cache is filled before isDone is set, because the routines waiting for this load look
    // there for their answer.
    _cachedSharedTextures[textureName] = picture.texture;
  } else {
    ForgetIfDamaged(textureName, picture);
  }
  request->isDone = true;
  // Removed before the callback runs. A callback that asks for the same name again then finds the
  // cached texture or, after a failure, starts a new load instead of joining this finished one.
  _sharedTexturesAsyncLoadingInProgress.erase(textureName);
  callback(picture.texture);
}

void FileManager::StopAndDiscardAllAsyncOperations() {
  // A stopped routine never reaches the line that erases its request. If the map were not cleared
  // too, the next load of such a name would wait for an isDone that nobody sets.
  StopRoutines();
  _sharedTexturesAsyncLoadingInProgress.clear();
}

// On Android the folder is empty, so the result is no real location there; the text methods pass
// the bare file name to AndroidFileManager instead.
std::string FileManager::GetSharedTextFilePath(const std::string& fileName) const {
  return FileAccess::PathIn(_sharedFolderPath, fileName);
}

std::optional<std::string> FileManager::TryLoadSharedTextFile(const std::string& fileName) const {
  if (fileName.empty()) {
    SystemLogError("fileName is null or empty");
    return std::nullopt;
  }
  if (IsAndroidBuild()) {
    // Asked first so that a missing text, which is an ordinary case, gives an empty result without
    // the error that a failed read would log.
    if (!AndroidFileManager::Instance->TextFileExists(fileName)) return std::nullopt;
    std::optional<std::string> content = AndroidFileManager::Instance->GetText(fileName);
    if (!content) Utils::SystemLog("content is null for fileName[" + fileName + "]");
    return content;
  }
  if (!HasSharedArea()) return std::nullopt;
  const std::string path = GetSharedTextFilePath(fileName);
  // Also covers a refused name, whose path is empty. The answer isn't remembered as it is for
  // textures, so a text written by another app is seen at once.
  if (!FileAccess::Exists("TryLoadSharedTextFile", path)) return std::nullopt;
  return FileAccess::Read("TryLoadSharedTextFile", path);
}

// Unlike a texture, a text is written without a check whether the name exists already.
bool FileManager::SaveSharedTextFile(const std::string& fileName, const std::string& content) {
  if (IsAndroidBuild()) return AndroidFileManager::Instance->SaveFileText(fileName, content);
  return HasSharedArea() &&
         FileAccess::Write("SaveSharedTextFile",
                           SetPrivatePathIfNeeded(GetSharedTextFilePath(fileName)), content);
}

bool FileManager::DeleteSharedTextFile(const std::string& fileName, bool logErrorIfNotExist) {
  if (IsAndroidBuild())
    return AndroidFileManager::Instance->DeleteFile(fileName, logErrorIfNotExist);
  // Without a shared area the result is false before any path is built. A missing file gives false
  // as well, and is logged only on request.
  return HasSharedArea() &&
         FileAccess::DeleteIfPresent("DeleteSharedTextFile", GetSharedTextFilePath(fileName),
                                     logErrorIfNotExist);
}

}  // namespace KivoCore
