#pragma once

#include <functional>
#include <string>

#include "engine/media/video_player.h"
#include "engine/ui/image.h"

namespace KivoCore::MediaGeneric {

/// Plays a video in a raw image as soon as it is prepared.
class VideoComponent : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// An http or https address.
  void SetVideo(const std::string& videoUrl);
  void SetVideo(const engine::VideoClip& videoClip);

  /// Runs once for each video, just before it plays.
  std::function<void()> OnVideoStartPlayingAction;

 private:
  void Prepare();
  void OnPrepared();

  engine::Ref<engine::RawImage> _videoImage;
  engine::Ref<engine::VideoPlayer> _videoPlayer;
  bool _isListening = false;
};

}  // namespace KivoCore::MediaGeneric
