/*
 * Opens the popup that belongs to a creative's type and runs it until it closes. Init ties the
 * popup to its model and view, and OnInit can still turn the creative down. The popup then waits
 * for the view to report that it is visible, and only then is it sized, counted as an impression
 * and moved in. If that takes too long, it is removed.
 */
#include "marketing/views/creative_popup_base.h"

#include "shell/windows/window_manager.h"

namespace KivoCore::Creative {
using namespace engine;
using Serializable::CreativeDataSimpleBase;
namespace {

constexpr float kLoadingSeconds = 3;
constexpr float kScreenMargin = 50;  // units, both sides together

}  // namespace

Ref<CreativePopupBase> CreativeUtils::OpenPopup(const CreativeModelPtr& model) {
  // The type's name completes the path, so CrossPromotion opens "CreativePopupCrossPromotion". A
  // new type needs a template named to match.
  const std::string path = "KivoCore/Creative/CreativePopup" + EnumName(model->creativeType);
  const auto popup = WindowManager::instance->OpenWindowFromPath(path).As<CreativePopupBase>();
  if (!popup) {
    Utils::SystemLogError("window is not of type KivoCore.Creative.CreativePopupBase");
    return {};
  }
  popup->Init(model);
  // Init destroys the popup when OnInit refuses, and the caller then gets null rather than a dying
  // window.
  return popup->Object().Destroying() ? nullptr : popup;
}

void CreativePopupBase::Describe(Fields& fields) {
  CreativeWindow::Describe(fields);
  fields.Add("_frame", _frame);
  fields.Add("_ctaButton", _ctaButton);
  fields.Add("_closeButton", _closeButton);
  fields.Add("_ctaText", _ctaText);
}

void CreativePopupBase::Init(const CreativeModelPtr& model) {
  _creativeView = Object().Get<CreativeView>();
  _creativeView->MyModel = _creativeModel = model;
  // Comes before OnInit, so that a creative that becomes visible during it isn't missed.
  _creativeView->OnCreativeVisibleAction.Subscribe(*this, &CreativePopupBase::OnCreativeVisible);
  if (!OnInit(*model)) return Object().Destroy();
  model->popupView = _creativeView;
  _creativeView->ShowLoadingCircleIfNeeded();
}

void CreativePopupBase::ShowFrame(const std::string& frameUrl, const CreativeDataSimpleBase& data) {
  _creativeView->RequestTexture(_frame, frameUrl);
  _creativeView->RequestTexture(_ctaButton, data.ctaButtonImageUrl);
  _creativeView->RequestTexture(_closeButton, data.closeButtonImageUrl);
  CreativeView::SetText(*_ctaText, data.popupCTAText);
  for (const auto& [button, by] : {std::pair(_ctaButton, data.ctaButtonOffset),
                                   std::pair(_closeButton, data.closeButtonOffset)}) {
    // The offset from the data is added to the template's own position, so running this twice
    // would move the buttons twice.
    button->Object().SetOffset(button->Object().Offset() + Vec2(by.x, by.y));
  }
}

void CreativePopupBase::OnFirstFrame() {
  Utils::SetTimer(*this, kLoadingSeconds, [this] {
    if (!_didBecomeVisible) Object().Destroy();
  });
}

void CreativePopupBase::OnCreativeVisible() {
  _didBecomeVisible = true;
  // The frame is fitted before TweenIn, so the popup moves in at its final size.
  FitPopupFrameToSreen();
  _creativeModel->SendAnalyticsEventIfNeeded(CreativeEventType::PopupImpression);
  TweenIn();
}

// Only ever shrinks the frame. On a 1000 x 1600 screen, take a 900 x 1500 frame, a 100 x 100 close
// button and a CTA button 200 high. The overhang is (100, 150), the room is 1000 / 1050 = 0.95 by
// 1600 / 1700 = 0.94, and the scale is 0.94.
void CreativePopupBase::FitPopupFrameToSreen() {
  const Vec2 close = _closeButton->Object().Extent();
  const Vec2 overhang(close.x, (_ctaButton->Object().Height() + close.y) / 2);
  const Vec2 room = Object().Extent() / (_frame->Object().Extent() + overhang + kScreenMargin);
  _frame->Object().SetScale(std::min({1.0f, room.x, room.y}));
}

void CreativePopupBase::OnCTAButtonClick() {
  if (_isClosing) return;
  // The view handles the tap, and the callback puts the closing off until the current frame has
  // ended.
  _creativeView->Tap(CreativeEventType::PopupCTAClick,
                     [this] { Utils::ExecuteAfterEndOfFrame(*this, [this] { CloseWindow(); }); });
}

}  // namespace KivoCore::Creative
