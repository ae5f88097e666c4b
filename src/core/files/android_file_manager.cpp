/*
 * Keeps the files of several apps in one place by storing them in the folder of a single elected
 * app. OnGameResume holds the election, and its result, _savingFilesAppsPackage, decides whether a
 * later read, write or delete uses the own folder through FileAccess or another app through the
 * FileProvider. Synchronous calls finish in place. Asynchronous ones through the provider put an
 * entry into a queue and wait until OnAsyncTextureLoaded or OnAsyncFileSaved sets the flag in it.
 * OnCreate must have run first, since it sets the folder and the first holder.
 */
#include "core/files/android_file_manager.h"

#include <algorithm>

#include "core/files/file_access.h"
#include "core/native/android_kivo_games_on_device_getter.h"
#include "core/native/plugin_wait.h"
#include "core/utils/system_log.h"
#include "device/device.h"
#include "engine/data/prefs.h"
#include "engine/scene/scene_object.h"

namespace KivoCore {
namespace {

using device::FileProvider;
using engine::Routine;
using Utils::SystemLogError;

const engine::ComponentType<AndroidFileManager> kType;

/// Marks an app that has been a holder.
constexpr const char* kMarkerFile = "exists.txt";
constexpr int kJpegQuality = 85;

FileProvider& Provider() { return *device::Current().files; }
const device::AppIdentity& ThisApp() { return device::Current().system->App(); }

// Asks the provider of another app, whose authority is its package name plus a fixed suffix. The
// marker is written by OnGameResume when an app elects itself.
bool HasMarker(const std::string& package) {
  return Provider().Exists({package + FileProvider::kAuthoritySuffix, kMarkerFile});
}

/// The first of the siblings that has been a holder.
std::optional<std::string> GetSavingFilesAppPackageIfExists(
    const std::vector<std::string>& siblings) {
  // The order of the list decides between several: when the second and the third sibling have the
  // marker, the second is taken.
  const auto holder = std::ranges::find_if(siblings, HasMarker);
  return holder == siblings.end() ? std::nullopt : std::optional(*holder);
}

/// What the call gives, or an empty result when it fails.
template <class Call>
auto ThroughProvider(Call call, std::string_view logPrefix = "") -> decltype(call()) {
  // An exception ends here, and the empty braces below become false, an empty optional or a null
  // pointer, depending on what the call returns. A call that succeeds must therefore return
  // something else, as SaveFileBytesToExternalApp does with true.
  try {
    return call();
  } catch (const std::exception& error) {
    SystemLogError(std::string(logPrefix) + error.what());
    return {};
  }
}

// An entry whose routine was stopped has expired, so lock() gives null just as for a name that was
// never queued. Otherwise the caller becomes a second owner, and the entry can't vanish while it
// is in use.
template <class Entry>
std::shared_ptr<Entry> Find(const std::map<std::string, std::weak_ptr<Entry>>& queue,
                            const std::string& fileName) {
  const auto found = queue.find(fileName);
  return found == queue.end() ? nullptr : found->second.lock();
}

// A pixel takes four bytes with alpha last, so two pixels have theirs at index 3 and 7. One value
// other than 255 is enough; a bitmap without pixels counts as opaque.
bool HasAlpha(const engine::Bitmap& bitmap) {
  for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) {
    if (bitmap.pixels[alpha] != 255) return true;
  }
  return false;
}

}  // namespace

// Both handlers are private and nothing in this class calls them; they are reached by these names.
// Only they set the flags that the waiting routines test, so the names must stay in step with
// whoever sends the messages.
void AndroidFileManager::Describe(engine::Fields& fields) {
  fields.Operation("OnAsyncTextureLoaded", this, &AndroidFileManager::OnAsyncTextureLoaded);
  fields.Operation("OnAsyncFileSaved", this, &AndroidFileManager::OnAsyncFileSaved);
}

void AndroidFileManager::OnCreate() {
  if (!engine::ClaimInstance(Instance, *this)) return;
  _folderPath = ThisApp().files_folder / FileProvider::kFolder;
  FileAccess::Attempt("Create SharedFiles Directory", _folderPath,
                      [&] { std::filesystem::create_directories(_folderPath); });
  // Comes after the folder is created, because an app that elects itself writes the marker into
  // it.
  OnGameResume();
}

void AndroidFileManager::OnGameResume() {
  // Taken before a new holder is stored, so that the very first election is not reported as a
  // change.
  const bool hadHolder = engine::Prefs::Has(SAVE_PACAKAGE);
  _savingFilesAppsPackage = engine::Prefs::GetText(SAVE_PACAKAGE);
  // Once this app has elected itself it stays the holder on later resumes, without a look at the
  // siblings.
  if (IsHolder()) return;
  const auto& siblings = AndroidKivoGamesOnDeviceGetter::Instance->GetKivoAppsOnDeviceNotThis();
  // The stored holder is kept only while it is among the siblings and still shows its marker. If
  // either test fails, a new election follows.
  if (std::ranges::count(siblings, _savingFilesAppsPackage) > 0 &&
      HasMarker(_savingFilesAppsPackage)) {
    return;
  }

  // A sibling with the marker goes first, as earlier shared files may lie in its folder. This app
  // takes the role only when none has one.
  _savingFilesAppsPackage = GetSavingFilesAppPackageIfExists(siblings).value_or(ThisApp().package);
  // Lets the siblings find this app when they hold their own election.
  if (IsHolder()) FileAccess::Write("Create exists.txt", OwnPath(kMarkerFile), "");
  engine::Prefs::SetText(SAVE_PACAKAGE, _savingFilesAppsPackage);
  // Raised last, so that listeners already meet the new holder, both in this object and in the
  // prefs.
  if (hadHolder) OnChangedSavingFilesAppsPackageAction.Raise();
}

bool AndroidFileManager::IsHolder() const { return _savingFilesAppsPackage == ThisApp().package; }

std::string AndroidFileManager::OwnPath(const std::string& fileName) const {
  return FileAccess::PathIn(_folderPath, fileName);
}

device::ProvidedFile AndroidFileManager::HoldersFile(const std::string& fileName) const {
  return {_savingFilesAppsPackage + FileProvider::kAuthoritySuffix, fileName};
}

bool AndroidFileManager::Exists(std::string_view operation, const std::string& fileName) const {
  return IsHolder() ? FileAccess::Exists(operation, OwnPath(fileName))
                    : FileExistsInExternalApp(fileName);
}

bool AndroidFileManager::Save(std::string_view operation, const std::string& fileName,
                              const std::string& bytes) {
  return IsHolder() ? FileAccess::Write(operation, OwnPath(fileName), bytes)
                    : SaveFileBytesToExternalApp(fileName, bytes);
}

bool AndroidFileManager::TextureExists(const std::string& textureName) const {
  return Exists("TextureExists", textureName + ".png");
}

bool AndroidFileManager::TextFileExists(const std::string& fileName) const {
  return Exists("TextFileExists", fileName);
}

bool AndroidFileManager::SaveTextureBytes(const std::string& textureName,
                                          const std::string& bytes) {
  return Save("SaveTextureBytes", textureName + ".png", bytes);
}

bool AndroidFileManager::SaveFileText(const std::string& fileName, const std::string& text) {
  return Save("SaveFileText", fileName, text);
}

std::optional<std::string> AndroidFileManager::GetText(const std::string& fileName) const {
  return IsHolder() ? FileAccess::Read("GetText", OwnPath(fileName))
                    : GetTextFromExternalApp(fileName);
}

StoredPicture AndroidFileManager::GetTexture2D(const std::string& textureName) const {
  const std::string fileName = textureName + ".png";
  // Stays false for the own folder, where DecodeStored judges the bytes instead. A file that can't
  // be read is thus not reported as damaged, whoever holds it.
  bool damaged = false;
  const std::optional<std::string> bytes = IsHolder()
                                               ? FileAccess::Read("GetTexture2D", OwnPath(fileName))
                                               : GetTextureBytesFromExternalApp(fileName, damaged);
  return bytes ? DecodeStored(*bytes) : StoredPicture{.damaged = damaged};
}

bool AndroidFileManager::FileExistsInExternalApp(const std::string& fileName) const {
  return Provider().Exists(HoldersFile(fileName));
}

std::optional<std::string> AndroidFileManager::GetTextFromExternalApp(
    const std::string& fileName) const {
  return ThroughProvider([&] { return std::optional(Provider().Read(HoldersFile(fileName))); });
}

bool AndroidFileManager::SaveFileBytesToExternalApp(const std::string& fileName,
                                                    const std::string& bytes) {
  return ThroughProvider([&] {
    Provider().Write(HoldersFile(fileName), bytes);
    return true;
  });
}

bool AndroidFileManager::DeleteFileFromExternalApp(const std::string& fileName) {
  return ThroughProvider([&] { return Provider().Delete(HoldersFile(fileName)); });
}

std::optional<std::string> AndroidFileManager::GetTextureBytesFromExternalApp(
    const std::string& fileName, bool& damaged) const {
  return ThroughProvider([&] {
    const std::string stored = Provider().Read(HoldersFile(fileName));
    // Set before decoding and cleared after it, so that it tells which step threw: false if Read
    // did, true if Decode did, false again if the encoding did. The caller has to pass it in as
    // false.
    damaged = true;  // until the platform has decoded it
    const auto bitmap = engine::Bitmap::Decode(stored);
    damaged = false;
    // JPEG has no transparency, so a bitmap with even one pixel that isn't opaque is encoded as
    // PNG.
    return std::optional(HasAlpha(bitmap) ? bitmap.EncodePng() : bitmap.EncodeJpeg(kJpegQuality));
  });
}

bool AndroidFileManager::DeleteFile(const std::string& fileName, bool logErrorIfNotExist) {
  // With another app as holder, logErrorIfNotExist has no effect.
  if (!IsHolder()) return DeleteFileFromExternalApp(fileName);
  return FileAccess::DeleteIfPresent("DeleteFile", OwnPath(fileName), logErrorIfNotExist);
}

Routine AndroidFileManager::LoadFromOwnFolder(std::string fileName,
                                              StoredPictureCallback onGetTextureAction) {
  const std::string path = OwnPath(fileName);
  // The reader holds its own copy of the path and so doesn't depend on the frame of this routine.
  const TextureDecoding decoding([path] { return FileAccess::ReadAllBytes(path); });
  co_await decoding.Finished();
  if (!decoding.Texture()) {
    SystemLogError("GetTexture2DAsync: error[" + decoding.Error() + "] uri[file://" + path + "]");
  }
  onGetTextureAction(decoding.Picture());
}

Routine AndroidFileManager::GetTexture2DAsync(std::string textureName,
                                              StoredPictureCallback onGetTextureAction) {
  // The bare file name is also the key of the queue, so it has to equal the name that
  // OnAsyncTextureLoaded receives.
  const device::ProvidedFile file = HoldersFile(textureName + ".png");
  if (IsHolder()) co_return co_await LoadFromOwnFolder(file.name, onGetTextureAction);
  if (const auto running = Find(_loadingTexturesQueue, file.name)) {
    // Joining is possible until the entry is erased below, so a callback added while the picture
    // is being decoded is still answered.
    running->action.push_back(onGetTextureAction);
    co_return;
  }

  const auto entry = std::make_shared<AndroidTextureLoader>();
  _loadingTexturesQueue[file.name] = entry;
  entry->action = {onGetTextureAction};
  entry->loader = ThroughProvider([&] { return Provider().LoadImageAsync(file); },
                                  "Failed to load async! Exception: ");
  // Without a loader there is nothing to wait for, and the empty picture goes straight to the
  // callbacks.
  if (entry->loader) co_await UntilAnswered([&] { return entry->isLoaded; });

  // No answer in time, or one without bytes, says nothing of the file itself.
  StoredPicture picture;
  if (entry->isLoaded && entry->loader->loadedData) {
    const TextureDecoding decoding([loader = entry->loader] { return *loader->loadedData; });
    co_await decoding.Finished();
    picture = decoding.Picture();
  }
  if (!picture.texture) {
    SystemLogError(fmt::format("GetTexture2DAsync: texture name[{}] authority[{}]", file.name,
                               file.authority));
  }
  // Erased before the callbacks run: one that asks for the same texture again then starts a new
  // load, instead of growing the vector that is being walked.
  _loadingTexturesQueue.erase(file.name);
  for (const StoredPictureCallback& action : entry->action) action(picture);
}

Routine AndroidFileManager::SaveTextureBytesAsync(std::string textureName, std::string bytes) {
  const device::ProvidedFile file = HoldersFile(textureName + ".png");
  if (IsHolder()) {
    Save("SaveTextureBytesAsync", file.name, bytes);
    co_return;
  }
  if (Find(_savingFilesQueue, file.name)) co_return;

  const auto entry = std::make_shared<AndroidFileSaver>();
  _savingFilesQueue[file.name] = entry;
  entry->saver = ThroughProvider([&] { return Provider().SaveAsync(file, std::move(bytes)); },
                                 "Failed to save async! Exception: ");
  if (entry->saver) co_await UntilAnswered([&] { return entry->isSavingFinished; });
  // The order matters: isSavingFinished can only be true when there is a saver, so a null saver is
  // never dereferenced.
  if (!entry->isSavingFinished || !entry->saver->savingResult) {
    SystemLogError(fmt::format("SaveTextureBytesAsync: texture name[{}] authority[{}]", file.name,
                               file.authority));
  }
  _savingFilesQueue.erase(file.name);
}

// A message may belong to an earlier transfer of the file, which was given up; the present one is
// then not finished yet.

void AndroidFileManager::OnAsyncTextureLoaded(const std::string& fileName) {
  if (const auto entry = Find(_loadingTexturesQueue, fileName)) {
    entry->isLoaded = entry->loader->finished;
  } else {
    SystemLogError("OnAsyncTextureLoaded: Got textureName[" + fileName +
                   "] but not waiting for it!");
  }
}

void AndroidFileManager::OnAsyncFileSaved(const std::string& fileName) {
  if (const auto entry = Find(_savingFilesQueue, fileName)) {
    entry->isSavingFinished = entry->saver->finished;
  } else {
    SystemLogError("OnAsyncFileSaved: Got fileName[" + fileName + "] but not waiting for it!");
  }
}

}  // namespace KivoCore
