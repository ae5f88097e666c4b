// The part of `LibraryManager` that knows which image shows which texture.

#include "core/files/file_manager.h"
#include "core/media/remote_textures_manager.h"
#include "core/utils/sprites.h"
#include "core/utils/timers.h"
#include "library/scene/library_manager.h"

namespace KivoCore::Library {
using namespace engine;
namespace {

/// Lets other images that waited for the same texture take it first.
constexpr float kUnwantedTextureSeconds = 0.1f;

// Guards the counters and usages below, where an empty name would otherwise become a key of its
// own.
bool IsNamed(const std::string& textureName) {
  if (textureName.empty()) Utils::SystemLogError("textureName is null or empty!");
  return !textureName.empty();
}

}  // namespace

void LibraryManager::IncrementTextureOutsideOfSceneRefCount(const std::string& textureName) {
  if (IsNamed(textureName)) ++_texturesRefCountOutsideOfScene[textureName];
}

void LibraryManager::DecrementTextureOutsideOfSceneRefCount(const std::string& textureName) {
  // An entry must go when its count reaches zero, because `FreeTextureIfUnused` asks only whether
  // the name is there. A decrement without an increment makes -1 and is erased at once, so no debt
  // is carried over. The texture itself is not freed here.
  if (IsNamed(textureName) && --_texturesRefCountOutsideOfScene[textureName] <= 0) {
    _texturesRefCountOutsideOfScene.erase(textureName);
  }
}

std::string LibraryManager::AssignTextureToImage(Ref<Image> image, const std::string& url,
                                                 std::function<void(bool)> onFinish,
                                                 std::function<bool()> wanted) {
  if (!wanted) wanted = [] { return true; };
  // Asks `wanted` at the time of the answer, so a caller that has moved on to another picture
  // hears of neither success nor failure.
  const auto report = [onFinish = std::move(onFinish), wanted](bool success) {
    if (onFinish && wanted()) onFinish(success);
  };
  const Ref self(*this);
  // The library or the image may be destroyed while the request runs, so both are held as
  // references and tested anew at each step.
  const auto possible = [self, image, wanted] { return self && image && wanted(); };

  // The last step, once the texture is in memory. The image is recorded as a user along with its
  // new sprite, which keeps the texture from being freed.
  const auto show = [=](const std::string& name, const TexturePtr& texture) {
    if (texture && possible()) {
      image->sprite = Utils::CreateSprite(texture);
      self->_textureNameForImageUsages[name].insert(image.Get());
      return report(true);
    }
    if (self) {
      // The texture was loaded for nobody here, or failed to load. Usage is checked when the timer
      // fires, so an image that took it meanwhile keeps it.
      Utils::SetTimer(*self, kUnwantedTextureSeconds, [=] { self->FreeTextureIfUnused(name); });
    }
    report(false);
  };
  return RemoteTexturesManager::Instance->RequestTexture(
      url,
      [=](const std::string& name) {
        // Checked before loading as well as after, so a texture that is no longer needed is not
        // brought into memory for this image.
        if (!possible()) return report(false);
        FileManager::instance->TryLoadSharedTextureAsync(name, std::bind_front(show, name));
      },
      [report] {
        Utils::SystemLogError("Failed to get texture!");
        report(false);
      });
}

void LibraryManager::RemoveTextureUsageForImage(const std::string& textureName, Image& image) {
  if (!IsNamed(textureName)) return;
  const auto users = _textureNameForImageUsages.find(textureName);
  if (users == _textureNameForImageUsages.end()) return;
  users->second.erase(&image);
  if (!users->second.empty()) return;
  // Reached only for the last user, whose sprite must let go before the texture is removed.
  image.sprite = {};
  // Even an empty set would count as a use in `FreeTextureIfUnused`, so the entry goes first.
  _textureNameForImageUsages.erase(users);
  FreeTextureIfUnused(textureName);
}

void LibraryManager::FreeTextureIfUnused(const std::string& textureName) {
  // Images that waited for one texture and were gone when it came each ask for it to be freed.
  if (!_textureNameForImageUsages.contains(textureName) &&
      !_texturesRefCountOutsideOfScene.contains(textureName) &&
      FileManager::instance->IsSharedTextureInMemory(textureName)) {
    FileManager::instance->RemoveSharedTextureFromMemory(textureName);
  }
}

}  // namespace KivoCore::Library
