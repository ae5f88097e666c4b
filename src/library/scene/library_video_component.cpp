/*
 * Plays a video into an image, but only while it is prepared, visible and not held. `SetVideo`
 * starts the preparation, `OnPrepared` connects the picture, and cull changes and `Hold` all end
 * in `PlayOrPause`, which alone decides.
 */
#include "library/scene/library_video_component.h"

#include "core/utils/system_log.h"

namespace KivoCore::Library {
namespace {
const engine::ComponentType<LibraryVideoComponent> kType;
}

void LibraryVideoComponent::Describe(engine::Fields& fields) {
  fields.Add("_videoImage", _videoImage);
  fields.Add("_videoPlayer", _videoPlayer);
}

void LibraryVideoComponent::OnCreate() {
  // The flag is ignored because `PlayOrPause` asks the image itself.
  _videoImage->on_cull_changed.Subscribe(*this, [this](bool) { PlayOrPause(); });
  _videoPlayer->on_prepared.Subscribe(*this, &LibraryVideoComponent::OnPrepared);
  _videoPlayer->on_loop_point.Subscribe(*this, [this] {
    if (OnVideoLoopPointReachedAction) OnVideoLoopPointReachedAction();
  });
}

void LibraryVideoComponent::SetVideo(const std::string& videoUrl) {
  if (videoUrl.empty()) return Utils::SystemLogError("videoUrl is null or empty!");
  _videoPlayer->SetUrl(videoUrl);
  _videoPlayer->Prepare();
}

void LibraryVideoComponent::SetVideo(const engine::VideoClip& videoClip) {
  if (!videoClip) return Utils::SystemLogError("videoClip is null!");
  _videoPlayer->SetClip(videoClip);
  _videoPlayer->Prepare();
}

void LibraryVideoComponent::Clear() {
  _videoPlayer->Stop();
  _videoImage->texture = nullptr;
}

void LibraryVideoComponent::OnPrepared() {
  _videoImage->texture = _videoPlayer->Picture();
  // Runs before the decision below, so a listener that calls `PauseVideo` here keeps the video
  // from starting.
  if (OnVideoStartPlayingAction) OnVideoStartPlayingAction();
  PlayOrPause();
}

void LibraryVideoComponent::Hold(bool held) {
  _isVideoPaused = held;
  PlayOrPause();
}

void LibraryVideoComponent::PlayOrPause() {
  // A hold set before this point isn't lost: `_isVideoPaused` is read again when `OnPrepared`
  // calls.
  if (!_videoPlayer->Prepared()) return;
  if (_isVideoPaused || _videoImage->Culled()) {
    _videoPlayer->Pause();
  } else {
    _videoPlayer->Play();
  }
}

}  // namespace KivoCore::Library
