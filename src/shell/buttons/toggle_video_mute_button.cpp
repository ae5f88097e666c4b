#include "engine/media/video_player.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "shell/buttons/button_base.h"

namespace KivoCore {
using namespace engine;

/// Switches the sound of all videos that have such a button, for the rest of the run. Its icon
/// shows once its own video plays.
class ToggleVideoMuteButton : public ButtonBase {
 public:
  void Describe(Fields& fields) override {
    fields.Add("_videoPlayer", _videoPlayer);
    fields.Add("_image", _image);
    fields.Add("_mutedSprite", _mutedSprite);
    fields.Add("_notMutedSprite", _notMutedSprite);
  }

 private:
  void OnCreate() override {
    ButtonBase::OnCreate();
    _onMuteChanged.Subscribe(*this, &ToggleVideoMuteButton::SyncMuteState);
    _videoPlayer->on_started.Subscribe(*this, [this] { _image->SetEnabled(true); });
  }

  void OnEnable() override { _image->SetEnabled(_videoPlayer->Playing()); }
  void OnFirstFrame() override { SyncMuteState(); }

  void OnClick() override {
    _isVideoMute = !_isVideoMute;
    _onMuteChanged.Raise();
  }

  void SyncMuteState() {
    _videoPlayer->SetMute(_isVideoMute);
    _image->sprite = _isVideoMute ? _mutedSprite : _notMutedSprite;
    _image->SizeToSprite();
  }

  static inline bool _isVideoMute = false;
  static inline Event<> _onMuteChanged;

  Ref<VideoPlayer> _videoPlayer;
  Ref<Image> _image;
  Sprite _mutedSprite, _notMutedSprite;
};

namespace {
const ComponentType<ToggleVideoMuteButton> kType;
}

}  // namespace KivoCore
