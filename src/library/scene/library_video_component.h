#pragma once

#include <functional>
#include <string>

#include "engine/media/video_player.h"
#include "engine/ui/image.h"

namespace KivoCore::Library {

/// A video of the library. It plays once it is prepared, while it is in view and not held.
class LibraryVideoComponent : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void SetVideo(const std::string& videoUrl);
  void SetVideo(const engine::VideoClip& videoClip);
  /// Lets go of the video and of its last picture.
  void Clear();

  /// Holds it until `TryPlayVideo`.
  void PauseVideo() { Hold(true); }
  void TryPlayVideo() { Hold(false); }

  /// When it has been prepared, playing or not.
  std::function<void()> OnVideoStartPlayingAction;
  std::function<void()> OnVideoLoopPointReachedAction;

 private:
  void OnCreate() override;
  void OnPrepared();
  void Hold(bool held);
  void PlayOrPause();

  engine::Ref<engine::RawImage> _videoImage;
  engine::Ref<engine::VideoPlayer> _videoPlayer;
  bool _isVideoPaused = false;
};

}  // namespace KivoCore::Library
