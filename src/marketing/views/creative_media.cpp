/*
 * Puts a creative's pictures, video, sound and countdown on scene objects, with one component for
 * each. Textures come by name from the shared store, while video players and audio clips come from
 * elsewhere and are only used here. Video images and timer texts start switched off and are
 * enabled once they have something to show. Downloads can end late, so callbacks and routines hold
 * what they need themselves. The timer also ends the creative, taking its widget and popup with
 * it.
 */
#include "marketing/views/creative_media.h"

#include "core/files/file_manager.h"
#include "core/lifecycle/app_lifecycle_listener.h"
#include "core/utils/sprites.h"
#include "engine/media/audio_player.h"
#include "marketing/creative/creative_manager.h"
#include "marketing/views/creative_view.h"

namespace KivoCore::Creative {
using namespace engine;
namespace {

const ComponentType<CreativeTextureComponent> kTextureType;
const ComponentType<CreativeVideoComponent> kVideoType;
const ComponentType<CreativeAudioComponent> kAudioType;
const ComponentType<CreativeTimerComponent> kTimerType;

bool ShowSharedTexture(Image& image, const std::string& name) {
  const TexturePtr texture = FileManager::instance->TryLoadSharedTexture(name);
  if (!texture) {
    Utils::SystemLogError("Can't find shared texture textureName[" + name + "]");
    return false;
  }
  image.sprite = Utils::CreateSprite(texture);
  return true;
}

/// The object's graphic, switched off until there is something to show on it.
template <class Graphic>
Ref<Graphic> Hidden(const SceneObject& object, const std::string& name) {
  const Ref<Graphic> graphic = object.Get<Graphic>();
  if (graphic) {
    graphic->SetEnabled(false);
  } else {
    Utils::SystemLogError(name + " is null!");
  }
  return graphic;
}

/// "00:04:59", or "1.02:03:04" from a day on.
std::string ClockText(int64_t seconds) {
  // 299 seconds give "00:04:59". 93784 seconds are 26 hours and a bit, so days is 1, hours % 24 is
  // 2, and the text is "1.02:03:04".
  const int64_t minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
  return fmt::format("{}{:02}:{:02}:{:02}", days > 0 ? fmt::format("{}.", days) : "", hours % 24,
                     minutes % 60, seconds % 60);
}

}  // namespace

std::string DownloadTextureFirst(const std::string& url) {
  RemoteTexturesManager& cache = *RemoteTexturesManager::Instance;
  // The request comes first because it gives the name by which the queue is then reordered.
  std::string name = cache.DownloadTextureIfNeeded(url, {}, true);
  cache.PutOnTopOfTheDownloadRequestsQueueIfInQueue(name);
  return name;
}

void CreativeTextureComponent::RequestTexture(const std::string& url,
                                              std::function<void(bool)> onFinish) {
  if (url.empty() || !_image) {
    Utils::SystemLogError(url.empty() ? "url is null or empty!"
                                      : "image is null for url[" + url + "]");
    // Failure is reported through the callback here too, so a caller hears of it in the same way
    // as of a failed download.
    return onFinish(false);
  }
  RemoteTexturesManager::Instance->RequestTexture(
      url,
      [image = _image, onFinish](const std::string& name) {
        // Captures the image and not this component, which may be gone by now. An image that has
        // gone as well counts as a failure.
        onFinish(image && ShowSharedTexture(*image, name));
      },
      [onFinish] { onFinish(false); });
}

void CreativeVideoComponent::Describe(Fields& fields) {
  fields.Add("_playVideoButton", _playVideoButton);
  fields.Operation("OnPlayVideoButtonClick", this, &CreativeVideoComponent::OnPlayVideoButtonClick);
}

void CreativeVideoComponent::OnCreate() { _videoImage = Hidden<RawImage>(Object(), "_videoImage"); }

// Without a player the image stays switched off.
void CreativeVideoComponent::Init(Ref<VideoPlayer> videoPlayer, bool isManualVideo) {
  _videoPlayer = std::move(videoPlayer);
  _isManualVideo = isManualVideo;
  if (!_videoPlayer) return;
  // It draws nothing until it has the player's picture.
  if (HasVideoImage()) _videoImage->SetEnabled(true);
  // A player that is already prepared is handled at once, and otherwise its event starts the
  // video.
  if (_videoPlayer->Prepared()) return OnVideoPlayerPrepared();
  _videoPlayer->on_prepared.Subscribe(*this, &CreativeVideoComponent::OnVideoPlayerPrepared);
}

bool CreativeVideoComponent::HasVideoImage() const {
  if (!_videoImage) Utils::SystemLogError("_videoImage is null!");
  return bool(_videoImage);
}

void CreativeVideoComponent::OnVideoPlayerPrepared() {
  // The player may have been used before, so it goes back to the start.
  if (_videoPlayer->Time() != 0) _videoPlayer->Rewind();
  if (HasVideoImage()) _videoImage->texture = _videoPlayer->Picture();
  // A manual video steps to a picture and waits for the button. If the button is missing, nobody
  // could start the video, so the error is logged and it plays by itself.
  if (_isManualVideo && _playVideoButton) {
    _videoPlayer->Step();
    return _playVideoButton->Activate();
  }
  if (_isManualVideo) Utils::SystemLogError("_playVideoButton is null!");
  _videoPlayer->Play();
}

void CreativeVideoComponent::OnPlayVideoButtonClick() {
  _videoPlayer->Play();
  _playVideoButton->Deactivate();
}

void CreativeVideoComponent::OnDestroy() {
  // The player outlives this component, so it is left paused and at its start. While the
  // application quits it isn't touched.
  if (AppLifecycleListener::IsApplicationQuitting() || !_videoPlayer) return;
  _videoPlayer->Pause();
  _videoPlayer->Rewind();
}

Routine CreativeAudioComponent::PlayWhenDownloaded(std::string audioUrl) {
  std::optional<AudioClip> clip;
  // Two kinds of nothing are told apart: an empty optional means try again next frame, while a
  // null clip inside it ends the wait with an error. The loop has no time limit.
  while (!(clip = CreativeManager::Instance->TryGetAudioClipFromUrl(audioUrl))) {
    co_await NextFrame();
  }
  if (!*clip) co_return Utils::SystemLogError("audioClip is null!");
  auto& player = Object().Add<AudioPlayer>();
  player.clip = *clip;
  player.Play();
}

void CreativeTimerComponent::OnCreate() { _timer = Hidden<Text>(Object(), "_timer"); }

Routine CreativeTimerComponent::CountDown(CreativeModelPtr model) {
  if (_timer) _timer->SetEnabled(true);
  // The text is written only when the number of seconds left changes. If no time is left at the
  // start, the loop is skipped and the creative is removed at once.
  for (int64_t left = 0; (left = model->GetTimeLeft()) > 0;) {
    if (_timer) _timer->text = ClockText(left);
    co_await Until([&] { return model->GetTimeLeft() != left; });
  }
  // The steps after this use only the model, which the routine holds as its own parameter, and not
  // the component being destroyed.
  Object().Destroy();
  model->isRelevant = false;
  for (const Ref<CreativeView>& view : {model->widgetView, model->popupView}) {
    if (view) view->Object().Destroy();
  }
}

}  // namespace KivoCore::Creative
