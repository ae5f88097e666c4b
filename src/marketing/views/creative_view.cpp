/*
 * Keeps a creative's view transparent while it counts its picture requests down, then shows it and
 * raises `OnCreativeVisibleAction`. A request that fails destroys the object instead. Taps are
 * ignored while pictures load; after that they run the creative's action or open its pop-up.
 * `MyModel` links a creative's widget and pop-up, and must be set before a view is tapped or its
 * loading state is asked for.
 */
#include "marketing/views/creative_view.h"

#include "core/lifecycle/app_lifecycle_listener.h"
#include "engine/base/clock.h"
#include "marketing/creative/creative_manager.h"
#include "marketing/views/creative_popup_base.h"
#include "marketing/views/creative_widget_area.h"
#include "shell/localization/rtl_utils.h"
#include "shell/sound/sound_manager.h"

namespace KivoCore::Creative {
using namespace engine;
namespace {

const ComponentType<CreativeView> kType;

constexpr float kCircleSpeed = -100;  // degrees a second

}  // namespace

void CreativeView::Describe(Fields& fields) {
  fields.Add("_canvsGroup", _canvsGroup);
  fields.Add("_loadingCircle", _loadingCircle);
}

void CreativeView::OnCreate() {
  CreativeManager::Instance->OnCreativeViewCreated(*this);
  _loadingCircle->Deactivate();
  _canvsGroup->alpha = 0;
}

void CreativeView::RequestTexture(const Ref<CreativeTextureComponent>& creativeTexture,
                                  const std::string& url, bool shouldSetNativeSizeOnSuccess) {
  if (url.empty() || !creativeTexture) {
    Utils::SystemLogError(url.empty() ? "url is null or empty!"
                                      : "creativeTexture is null for url[" + url + "]");
    return Object().Destroy();
  }
  // Counted before the request, because a stored picture may call back inside it. A failed request
  // is never counted down, so it can't make the view visible.
  ++_textureRequestsInProgress;
  creativeTexture->RequestTexture(url, [=, self = Ref(this)](bool loaded) {
    if (!self) return;
    if (!loaded) return self->Object().Destroy();
    if (shouldSetNativeSizeOnSuccess) creativeTexture->MyImage()->SizeToSprite();
    self->OnRequestFinished();
  });
}

void CreativeView::OnRequestFinished() {
  if (--_textureRequestsInProgress > 0) return;
  // A stored picture answers at once, before the next has been asked for.
  _requestsCountCheckRoutine.Stop();
  // With two stored pictures the count goes 1, 0, 1, 0, and each 0 comes here. The second replaces
  // the first one's check, so the event is raised once. The count is read again a frame later,
  // since another request may have begun by then.
  _requestsCountCheckRoutine = Utils::ExecuteNextFrame(*this, [this] {
    if (_textureRequestsInProgress > 0) return;
    _canvsGroup->alpha = 1;
    OnCreativeVisibleAction.Raise();
  });
}

bool CreativeView::IsLoadingInProgress() const {
  if (_textureRequestsInProgress > 0) return true;
  // The pop-up's pictures count only for the view that the model names as its widget; a pop-up
  // waits for its own requests alone.
  return MyModel->data->hasPopup && MyModel->widgetView == this &&
         std::ranges::any_of(MyModel->textureRequests,
                             [](const auto& request) { return !request->isDone; });
}

Routine CreativeView::TurnLoadingCircle() {
  while (IsLoadingInProgress()) {
    _loadingCircle->Activate();
    co_await NextFrame();
    _loadingCircle->SetAngle(_loadingCircle->Angle() + kCircleSpeed * Clock::Delta());
  }
  _loadingCircle->Deactivate();
}

void CreativeView::SetText(Text& text, const Serializable::TextChoice& choice) {
  if (choice.key.empty()) return text.Object().Deactivate();
  const CreativeBaseData& baseData = CreativeManager::Instance->CurrentBaseData;
  RTLUtils::SetRTLText(baseData.GetLocalizationText(choice.key, choice.fallback), {}, text);
}

void CreativeView::Tap(CreativeEventType event, std::function<void()> onExecuted) {
  if (IsLoadingInProgress()) return;
  SoundManager::instance->Play(SoundManager::kButtonClick);
  MyModel->SendAnalyticsEventIfNeeded(event);
  // The action may finish after the view has gone, so the callback holds a reference and tests it
  // before `onExecuted`, which may use objects that went with the view.
  ExecuteCTA([self = Ref(this), onExecuted = std::move(onExecuted)](bool executed) {
    if (executed && self) onExecuted();
  });
}

void CreativeView::ExecuteCTA(const CreativeCTA::Report& onFinish) {
  // A pop-up runs the action itself even though `hasPopup` is true; otherwise its button would
  // open a pop-up again. For a widget, `onFinish` reports whether the pop-up opened, not whether
  // the action ran.
  if (!MyModel->data->hasPopup || MyModel->popupView == this) {
    return MyModel->creativeCTA.Execute(onFinish);
  }
  const bool opened = bool(CreativeUtils::OpenPopup(MyModel));
  if (onFinish) onFinish(opened);
}

void CreativeView::OnDestroy() {
  if (AppLifecycleListener::IsApplicationQuitting()) return;
  CreativeManager::Instance->OnCreativeViewDestroy(*this);
  // A widget stops here, as does a view that never got a model. For a pop-up, a new widget is made
  // only if the creative is still relevant, may have a widget, has none now and its action has not
  // run. The area must be free too, because `CreateWidget` logs an error for a taken one.
  if (!MyModel || MyModel->popupView != this) return;
  if (!MyModel->isRelevant || !MyModel->data->hasWidget) return;
  if (MyModel->creativeCTA.DidActionExecuted || MyModel->widgetView) return;
  const Ref<CreativeWidgetArea> area = CreativeWidgetArea::Find(MyModel->WidgetAreaKey);
  if (area && !area->HasWidget()) area->CreateWidget(MyModel);
}

}  // namespace KivoCore::Creative
