/*
 * Backs the harness commands that read and write keys, shared text files and preferences, and the
 * one that fetches a picture. The three text commands share one parser, Access, and differ only in
 * the pair of callables they hand to it. The picture command also needs the harness, to wait while
 * its download is under way. A write or a picture that fails leaves as a DataError.
 */
#include "drive/stores.h"

#include "core/files/file_manager.h"
#include "core/keys/keychain_manager.h"
#include "core/media/remote_textures_manager.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"

namespace drive::Stores {
using namespace engine;
using namespace KivoCore;
namespace {

constexpr double kLongestDownloadSeconds = 60;

template <class Write, class Read>
void Access(const std::string& arguments, Json& answer, Write write, Read read) {
  // Only the first space splits: "greeting hello world" stores "hello world" under "greeting", and
  // "greeting " stores an empty text.
  const size_t space = arguments.find(' ');
  const std::string name = arguments.substr(0, space);
  if (space != std::string::npos && !write(name, arguments.substr(space + 1))) {
    throw DataError("it was not stored");
  }
  answer["value"] = read(name);
}

}  // namespace

void Key(const std::string& arguments, Json& answer) {
  Access(arguments, answer, KeychainManager::SetString, KeychainManager::GetString);
}

void SharedText(const std::string& arguments, Json& answer) {
  FileManager& files = *FileManager::instance;
  Access(
      arguments, answer,
      [&](const auto& name, const auto& text) { return files.SaveSharedTextFile(name, text); },
      [&](const auto& name) { return files.TryLoadSharedTextFile(name).value_or(""); });
}

void Pref(const std::string& arguments, Json& answer) {
  Access(
      arguments, answer,
      [](const auto& name, const auto& text) {
        Prefs::SetText(name, text);
        return Prefs::Save();
      },
      [](const auto& name) { return Prefs::GetText(name); });
}

void Picture(Harness& harness, const std::string& url, Json& answer) {
  RemoteTexturesManager& cache = *RemoteTexturesManager::Instance;
  const std::string name = cache.DownloadTextureIfNeeded(url, nullptr, true);
  harness.WaitUntil([&] { return !cache.TryGetTextureDownloadRequestnProgress(name); },
                    kLongestDownloadSeconds);
  // A request that has ended may still have brought nothing, so only the loaded texture tells
  // whether the download worked.
  const TexturePtr texture = FileManager::instance->TryLoadSharedTexture(name);
  if (!texture) throw DataError("the picture did not come");
  answer["name"] = name;
  answer["size"] = {texture->Extent().x, texture->Extent().y};
}

}  // namespace drive::Stores
