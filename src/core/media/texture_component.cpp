/*
 * Fetches a picture by its address, puts it into an image as a sprite and fades it in. LoadTexture
 * goes through AssignTextureToImage to the textures manager, which returns the texture's name at
 * once and passes it to a callback when the download is done. The file manager then turns that
 * name into a texture. The component may be gone by then, so those callbacks test a Ref first.
 */
#include "core/media/texture_component.h"

#include "core/files/file_manager.h"
#include "core/media/remote_textures_manager.h"
#include "core/utils/sprites.h"
#include "core/utils/system_log.h"
#include "core/utils/timers.h"
#include "engine/motion/tweens.h"

namespace KivoCore::MediaGeneric {
namespace {

using engine::Ref;

const engine::ComponentType<TextureComponent> kType;

// A picture that arrives within this delay never shows the shimmer, which would only flicker.
constexpr float kShimmerDelaySeconds = 0.1f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void TextureComponent::Describe(engine::Fields& fields) {
  fields.Add("_image", _image);
  fields.Add("_textureLoading", _textureLoading);
}

void TextureComponent::LoadTexture(const std::string& textureUrl) {
  if (textureUrl.empty()) return Utils::SystemLogError("textureUrl is null or empty!");
  HideTextureLoading();
  engine::RoutineHandle shimmerTimer;
  // The timer starts before the request, because the callback keeps a copy of its handle and may
  // run inside the call.
  if (Object().ActiveInScene()) {
    shimmerTimer = Utils::SetTimer(*this, kShimmerDelaySeconds, [this] { ShowTextureLoading(); });
  }
  const std::string name = AssignTextureToImage(
      _image, textureUrl, [self = Ref(*this), shimmerTimer, textureUrl](bool success) {
        if (!self) return;
        // Stops the timer first, or a shimmer still due could appear over the finished picture.
        shimmerTimer.Stop();
        if (!success) {
          return Utils::SystemLogError(
              "TextureComponent AssignTextureToImage Error info: textureUrl[" + textureUrl + "]");
        }
        self->HideTextureLoading();
        self->FadeIn();
      });
  // A picture wanted on screen now overtakes those that merely wait in the queue.
  RemoteTexturesManager::Instance->PutOnTopOfTheDownloadRequestsQueueIfInQueue(name);
}

std::string TextureComponent::AssignTextureToImage(Ref<engine::Image> image, const std::string& url,
                                                   std::function<void(bool)> onFinish) {
  if (!onFinish) onFinish = [](bool) {};
  const Ref self(*this);
  const auto show = [self, image, onFinish](const engine::TexturePtr& texture) {
    const bool possible = self && image && texture;
    if (possible) image->sprite = Utils::CreateSprite(texture);
    onFinish(possible);
  };
  return RemoteTexturesManager::Instance->RequestTexture(
      url,
      [self, image, show](const std::string& name) {
        // Skips the load when nobody is left to show it; the null texture makes show report false.
        if (!self || !image) return show(nullptr);
        FileManager::instance->TryLoadSharedTextureAsync(name, show);
      },
      [onFinish] {
        Utils::SystemLogError("Failed to get texture!");
        onFinish(false);
      });
}

void TextureComponent::FadeIn() {
  Object().Activate();
  Fade(0, 1, nullptr);
}

void TextureComponent::FadeOut(std::function<void()> onFinish) {
  // Starts from the present alpha, so a fade-out at 0.4 runs from 0.4 to 0 without jumping to 1.
  Fade(GetAlpha(), 0, std::move(onFinish));
}

void TextureComponent::Fade(float from, float to, std::function<void()> onFinish) {
  engine::Tweens::Value(
      Object(), from, to, [self = Ref(*this)](float alpha) { self->SetAlpha(alpha); },
      {.seconds = kFadeSeconds, .ease = engine::Ease::Linear, .on_complete = std::move(onFinish)});
}

void TextureComponent::ShowTextureLoading() {
  if (_textureLoading) _textureLoading->Show();
}

void TextureComponent::HideTextureLoading() {
  if (_textureLoading) _textureLoading->Hide();
}

}  // namespace KivoCore::MediaGeneric
