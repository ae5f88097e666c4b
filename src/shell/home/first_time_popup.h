#pragma once

#include "core/utils/screen_shape.h"
#include "engine/media/video_player.h"
#include "engine/ui/image.h"
#include "shell/windows/window.h"

namespace KivoCore {

/// Plays the welcome video and closes itself after it. The game is silent while it exists.
class FirstTimePopup : public Window {
 public:
  static constexpr const char* DID_SHOW_KEY = "KivoCore_Home_DidFirstTimeUserSeeWelcomePopup";

  static void Create();

  void Describe(engine::Fields& fields) override;
  void CloseWindow() override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(PlayThrough()); }
  void OnDestroy() override;
  engine::Routine PlayThrough();
  void ShowVideo();

  engine::Ref<engine::VideoPlayer> _videoPlayer;
  engine::Ref<engine::RawImage> _videoImage;
  engine::Ref<engine::SceneObject> _window;
  /// Shown on phones only.
  engine::Ref<engine::Image> _frame;
  ScreenType _screenType{};
};

}  // namespace KivoCore
