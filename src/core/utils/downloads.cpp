/*
 * Downloads pictures and sounds in routines that wait for the transfer, decode it and hand the
 * result to callbacks. DownloadOrLoadTexture builds on DownloadTexture and goes to the network
 * only when the file manager lacks the picture.
 */
#include "core/utils/downloads.h"

#include "core/files/file_manager.h"
#include "core/utils/system_log.h"
#include "engine/net/http.h"

namespace KivoCore::Utils {

using engine::Routine;

// The arguments are taken by value, so they live in the routine across its waits.
Routine DownloadTexture(std::string uri, std::function<void(engine::TexturePtr)> assign,
                        std::function<void(const std::string&)> assignData) {
  if (!assign && !assignData) {
    co_return SystemLogError("assign and assignData are null! use at least one of them.");
  }
  const engine::Transfer transfer = engine::Http::Get(uri);
  co_await transfer.Finished();
  if (!transfer.Ok()) {
    co_return SystemLogError("DownloadTexture: error[" + transfer.Error() + "] uri[" + uri + "]");
  }
  const TextureDecoding decoding([transfer] { return transfer.Body(); });
  co_await decoding.Finished();
  // Bytes that arrived but don't decode end here, so neither callback gets them.
  if (!decoding.Texture())
    co_return SystemLogError("texture is not Texture2D for uri[" + uri + "]");
  if (assign) assign(decoding.Texture());
  if (assignData) assignData(transfer.Body());
}

Routine DownloadAudioClip(std::string uri, std::function<void(engine::AudioClip)> assign,
                          std::function<void()> onFailure) {
  const engine::Transfer transfer = engine::Http::Get(uri);
  co_await transfer.Finished();
  // Begins with the transfer's error and is replaced if decoding throws, so the log names the step
  // that failed.
  std::string error = transfer.Error();
  engine::AudioClip clip;
  try {
    if (transfer.Ok()) clip = engine::AudioClip::FromBytes(transfer.Body(), uri);
  } catch (const engine::DataError& failure) {
    error = failure.what();
  }
  if (clip) co_return assign(clip);
  SystemLogError("DownloadAudioClip: error[" + error + "] uri[" + uri + "]");
  onFailure();
}

Routine DownloadOrLoadTexture(std::string name, std::string url,
                              std::function<void(const std::string&)> assign,
                              std::function<void()> onFailed, bool isSharedTexture) {
  const engine::Ref<FileManager> files = FileManager::instance;
  const auto isStored = [&] {
    return isSharedTexture ? files->SharedTextureExists(name) : files->TextureExists(name);
  };
  if (isStored()) co_return assign(name);

  std::string bytes;
  // The lambda may refer to the local bytes, because this routine waits here until the download
  // ends. A failed download calls nothing and leaves bytes empty.
  co_await DownloadTexture(url, nullptr, [&](const std::string& received) { bytes = received; });
  if (!bytes.empty()) {
    if (isSharedTexture) {
      co_await files->SaveSharedTextureAsync(name, std::move(bytes));
    } else {
      files->SaveTexture(name, bytes);
    }
    // Asks the storage again, so a save that left no file counts as a failure.
    if (isStored()) co_return assign(name);
  }
  if (onFailed) onFailed();
}

bool AssertIsValidUrl(const std::string& url, bool logErrorIfNotValid) {
  // Checks only for a character that isn't white space: " \t" fails, while "abc" passes.
  const bool valid = url.find_first_not_of(" \t\n\v\f\r") != std::string::npos;
  if (!valid && logErrorIfNotValid) SystemLogError("Url Is Null Or White Space!");
  return valid;
}

}  // namespace KivoCore::Utils
