#pragma once

#include <functional>
#include <string>

#include "engine/media/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/routine.h"

/// Each sends one GET to an http or https address, and logs its failures.
namespace KivoCore::Utils {

/// `assignData` gets the file as the server sent it. Either callback may be empty; after a failure
/// neither is called.
engine::Routine DownloadTexture(std::string uri, std::function<void(engine::TexturePtr)> assign,
                                std::function<void(const std::string&)> assignData = {});

engine::Routine DownloadAudioClip(std::string uri, std::function<void(engine::AudioClip)> assign,
                                  std::function<void()> onFailure);

/// Calls `assign` with the name once the file manager has the image: at once when it has it
/// already. `onFailed` may be empty.
engine::Routine DownloadOrLoadTexture(std::string name, std::string url,
                                      std::function<void(const std::string&)> assign,
                                      std::function<void()> onFailed, bool isSharedTexture);

/// False only for an address that is empty or white space.
bool AssertIsValidUrl(const std::string& url, bool logErrorIfNotValid);

}  // namespace KivoCore::Utils
