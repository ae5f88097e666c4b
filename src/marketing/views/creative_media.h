#pragma once

#include "engine/media/video_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "marketing/creative/creative_model.h"

namespace KivoCore::Creative {

/// Fetches a picture into the shared store, ahead of those that wait. Gives its name.
std::string DownloadTextureFirst(const std::string& url);

/// Shows a downloaded picture on the image of its object.
class CreativeTextureComponent : public engine::Component {
 public:
  const engine::Ref<engine::Image>& MyImage() const { return _image; }
  /// Somebody must have started the download. `onFinish` may run inside the call, or after this
  /// component is gone.
  void RequestTexture(const std::string& url, std::function<void(bool)> onFinish);

 private:
  void OnCreate() override { _image = Object().Get<engine::Image>(); }

  engine::Ref<engine::Image> _image;
};

/// Shows one of the manager's video players on the raw image of its object.
class CreativeVideoComponent : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// A manual video waits on its first picture for the play button.
  void Init(engine::Ref<engine::VideoPlayer> videoPlayer, bool isManualVideo);
  void OnPlayVideoButtonClick();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnVideoPlayerPrepared();
  /// Logs when there is none.
  bool HasVideoImage() const;

  engine::Ref<engine::SceneObject> _playVideoButton;
  engine::Ref<engine::RawImage> _videoImage;
  engine::Ref<engine::VideoPlayer> _videoPlayer;
  bool _isManualVideo = false;
};

/// Plays a sound once, when the manager has downloaded it.
class CreativeAudioComponent : public engine::Component {
 public:
  void Init(const std::string& audioUrl) { Start(PlayWhenDownloaded(audioUrl)); }

 private:
  engine::Routine PlayWhenDownloaded(std::string audioUrl);
};

/// Counts an offer down on the text of its object, and removes the creative when it has run out.
class CreativeTimerComponent : public engine::Component {
 public:
  void Init(CreativeModelPtr model) { Start(CountDown(std::move(model))); }

 private:
  void OnCreate() override;
  engine::Routine CountDown(CreativeModelPtr model);

  engine::Ref<engine::Text> _timer;
};

}  // namespace KivoCore::Creative
