#pragma once

#include <functional>
#include <string>

#include "core/media/texture_loading.h"
#include "engine/ui/image.h"

namespace KivoCore::MediaGeneric {

/// Fades in a picture that the remote-texture cache fetches, with a shimmer while that takes long.
class TextureComponent : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Somebody must have asked the cache to download it.
  void LoadTexture(const std::string& textureUrl);
  /// Gives the texture's name. `onFinish` may be empty, and hears false also when this component
  /// or the image has gone meanwhile.
  std::string AssignTextureToImage(engine::Ref<engine::Image> image, const std::string& url,
                                   std::function<void(bool)> onFinish);

  void FadeIn();
  void FadeOut(std::function<void()> onFinish);
  void SetAlpha(float alpha) { _image->color.a = alpha; }
  float GetAlpha() const { return _image->color.a; }
  void ShowTextureLoading();
  void HideTextureLoading();

 private:
  void OnCreate() override { SetAlpha(0); }
  void OnDisable() override { HideTextureLoading(); }
  void Fade(float from, float to, std::function<void()> onFinish);

  engine::Ref<engine::Image> _image;
  engine::Ref<TextureLoading> _textureLoading;
};

}  // namespace KivoCore::MediaGeneric
