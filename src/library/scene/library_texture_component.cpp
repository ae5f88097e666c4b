/*
 * Loads a remote picture into an image when it comes into view and gives the texture back two
 * seconds after it is culled. `SetTexture` stores the address, `OnItemReady` subscribes to
 * culling, and from then on `OnCullChanged` chooses between `LoadTextureIfNeeded` and a delayed
 * `ReleaseTexture`. `_didLoadTexture` keeps a second request from starting, while `_loadNumber`
 * makes answers to abandoned requests worthless.
 */
#include "library/scene/library_texture_component.h"

#include "core/lifecycle/app_lifecycle_listener.h"
#include "core/media/remote_textures_manager.h"
#include "engine/motion/tweens.h"
#include "library/scene/library_manager.h"

namespace KivoCore::Library {
using namespace engine;
namespace {

const ComponentType<LibraryTextureComponent> kType;

constexpr float kShimmerDelaySeconds = 0.1f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kOutOfViewSeconds = 2;

bool IsLibraryRunning() {
  return LibraryManager::Instance && !LibraryManager::Instance->IsSceneClosing();
}

bool IsGiven(const std::string& textureUrl) {
  if (textureUrl.empty()) Utils::SystemLogError("textureUrl is null or empty!");
  return !textureUrl.empty();
}

}  // namespace

void LibraryTextureComponent::Describe(Fields& fields) {
  fields.Add("_image", _image);
  fields.Add("_textureLoading", _textureLoading);
}

void LibraryTextureComponent::OnCreate() {
  // The group must be looked up before the alpha is set. The other way round, the zero would land
  // in the image's own colour, and later fades of the group would never bring the picture back.
  _canvasGroup = Object().Get<UiGroup>();
  SetAlpha(0);
}

void LibraryTextureComponent::OnDestroy() {
  if (!AppLifecycleListener::IsApplicationQuitting()) ReleaseTexture();
}

void LibraryTextureComponent::SetTexture(const std::string& textureUrl) {
  if (!IsGiven(textureUrl)) return;
  if (!_textureUrl.empty()) return Reload(textureUrl);
  _textureUrl = textureUrl;
}

void LibraryTextureComponent::Reload(const std::string& textureUrl) {
  // Active first, because the shimmer is only scheduled on an active object. The release has to
  // come before the load, as it clears `_didLoadTexture`, which would otherwise stop the load.
  Object().Activate();
  ReleaseTexture();
  _textureUrl = textureUrl;
  LoadTextureIfNeeded();
}

void LibraryTextureComponent::OnItemReady() {
  if (_textureUrl.empty()) return;
  _image->on_cull_changed.Subscribe(*this, &LibraryTextureComponent::OnCullChanged);
  if (!IsInsideLoadingTextureArea()) return;
  LoadTextureIfNeeded();
  // Inside the loading area the image can already be culled. Passing that on by hand starts the
  // countdown to release without waiting for a change.
  if (_image->Culled()) OnCullChanged(true);
}

void LibraryTextureComponent::OnCullChanged(bool culled) {
  if (!IsLibraryRunning()) return;
  // Culled at 0 s and seen again at 1.5 s, the picture keeps its texture: the countdown ends here
  // and `_didLoadTexture` is still true.
  _invisibleCheckRoutine.Stop();
  if (!culled) return LoadTextureIfNeeded();
  _invisibleCheckRoutine = Utils::SetTimer(*this, kOutOfViewSeconds, [this] { ReleaseTexture(); });
}

void LibraryTextureComponent::LoadTextureIfNeeded() {
  if (_didLoadTexture || !IsGiven(_textureUrl)) return;
  _didLoadTexture = true;
  if (_textureLoading && Object().ActiveInScene()) {
    // Started before the request, so `OnLoaded` can stop it: a picture that arrives within 0.1 s
    // shows no shimmer.
    _shimmerTimer =
        Utils::SetTimer(*this, kShimmerDelaySeconds, [this] { _textureLoading->Show(); });
  }
  const Ref self(*this);
  // The second callback tells whether the answer is still wanted. A request made at number 3 is
  // refused once `StopWaiting` has raised `_loadNumber` to 4, or when the component is gone.
  _textureName = LibraryManager::Instance->AssignTextureToImage(
      _image, _textureUrl, [self](bool success) { self->OnLoaded(success); },
      [self, number = _loadNumber] { return self && self->_loadNumber == number; });
  RemoteTexturesManager::Instance->PutOnTopOfTheDownloadRequestsQueueIfInQueue(_textureName);
}

void LibraryTextureComponent::OnLoaded(bool success) {
  _shimmerTimer.Stop();
  if (!success) {
    return Utils::SystemLogError(
        "LibraryTextureComponent AssignTextureToImage Error info: textureUrl[" + _textureUrl + "]");
  }
  HideTextureLoading();
  FadeTo(1, nullptr);
}

void LibraryTextureComponent::ReleaseTexture() {
  StopWaiting();
  // A fade still running would write its alpha over the zero set below.
  Tweens::Stop(Object());
  _didLoadTexture = false;
  if (!_textureName.empty() && IsLibraryRunning()) {
    LibraryManager::Instance->RemoveTextureUsageForImage(_textureName, *_image);
  }
  SetAlpha(0);
  _image->sprite = {};
}

void LibraryTextureComponent::FadeOut(std::function<void()> onFinish) {
  // No picture may come afterwards and fade it in again.
  StopWaiting();
  // Nothing is loaded here; the flag only keeps a cull change from requesting the picture again.
  // `ReleaseTexture` clears it.
  _didLoadTexture = true;
  FadeTo(0, std::move(onFinish));
}

void LibraryTextureComponent::FadeTo(float alpha, std::function<void()> onFinish) {
  Tweens::Stop(Object());
  // Starts from the present alpha, so a fade interrupted at 0.4 goes on from 0.4 without a jump.
  Tweens::Value(
      Object(), GetAlpha(), alpha, [this](float value) { SetAlpha(value); },
      {.seconds = kFadeSeconds, .ease = Ease::Linear, .on_complete = std::move(onFinish)});
}

void LibraryTextureComponent::StopWaiting() {
  ++_loadNumber;
  _shimmerTimer.Stop();
  HideTextureLoading();
}

void LibraryTextureComponent::HideTextureLoading() {
  if (_textureLoading) _textureLoading->Hide();
}

bool LibraryTextureComponent::IsInsideLoadingTextureArea() const {
  return std::ranges::any_of(_image->Object().WorldCorners(), [](Vec2 corner) {
    return LibraryManager::Instance->IsPointInsideLoadingTextureAreaBounds(corner);
  });
}

}  // namespace KivoCore::Library
