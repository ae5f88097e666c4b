#pragma once

#include <functional>
#include <string>

#include "core/media/texture_loading.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"

namespace KivoCore::Library {

/// A picture of the library. In the scroll content it loads when it comes into view, and lets go of
/// its texture soon after leaving; on a page it loads when it is told to.
class LibraryTextureComponent : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The first call only names the picture; a later one also loads it.
  void SetTexture(const std::string& textureUrl);
  /// Drops what it shows, and loads this at once.
  void Reload(const std::string& textureUrl);
  /// From now on it follows the view.
  void OnItemReady();
  void LoadTextureIfNeeded();
  /// A picture that is still on its way is ignored when it comes.
  void ReleaseTexture();

  void FadeOut(std::function<void()> onFinish);
  void SetAlpha(float alpha) { Alpha() = alpha; }
  float GetAlpha() const { return Alpha(); }

 private:
  void OnCreate() override;
  void OnDisable() override { HideTextureLoading(); }
  void OnDestroy() override;

  float& Alpha() const { return _canvasGroup ? _canvasGroup->alpha : _image->color.a; }
  void OnLoaded(bool success);
  void OnCullChanged(bool culled);
  void FadeTo(float alpha, std::function<void()> onFinish);
  void StopWaiting();
  void HideTextureLoading();
  bool IsInsideLoadingTextureArea() const;

  engine::Ref<engine::Image> _image;
  engine::Ref<TextureLoading> _textureLoading;
  /// When there is one it carries the alpha.
  engine::Ref<engine::UiGroup> _canvasGroup;
  std::string _textureUrl, _textureName;
  /// Also while it loads, and after a failure.
  bool _didLoadTexture = false;
  /// Only the answer to the load with this number counts.
  int _loadNumber = 0;
  engine::RoutineHandle _shimmerTimer, _invisibleCheckRoutine;
};

}  // namespace KivoCore::Library
