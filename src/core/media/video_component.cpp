/*
 * Prepares a video from an address or a clip and plays it into a raw image. Both SetVideo forms
 * end in Prepare, and the player's on_prepared event then leads to OnPrepared, which starts
 * playback.
 */
#include "core/media/video_component.h"

#include "core/utils/system_log.h"

namespace KivoCore::MediaGeneric {
namespace {
const engine::ComponentType<VideoComponent> kType;
}  // namespace

void VideoComponent::Describe(engine::Fields& fields) {
  fields.Add("_videoImage", _videoImage);
  fields.Add("_videoPlayer", _videoPlayer);
}

void VideoComponent::SetVideo(const std::string& videoUrl) {
  if (videoUrl.empty()) return Utils::SystemLogError("videoUrl is null or empty!");
  _videoPlayer->SetUrl(videoUrl);
  Prepare();
}

void VideoComponent::SetVideo(const engine::VideoClip& videoClip) {
  if (!videoClip) return Utils::SystemLogError("videoClip is null!");
  _videoPlayer->SetClip(videoClip);
  Prepare();
}

void VideoComponent::Prepare() {
  // Subscribes on the first call only; otherwise a second video would run OnPrepared twice.
  if (!std::exchange(_isListening, true)) {
    _videoPlayer->on_prepared.Subscribe(*this, &VideoComponent::OnPrepared);
  }
  _videoPlayer->Prepare();
}

void VideoComponent::OnPrepared() {
  // The image gets the picture first, so the action already finds it in place.
  _videoImage->texture = _videoPlayer->Picture();
  if (OnVideoStartPlayingAction) OnVideoStartPlayingAction();
  _videoPlayer->Play();
}

}  // namespace KivoCore::MediaGeneric
