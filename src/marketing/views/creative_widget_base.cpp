/*
 * Ties a corner widget to its model and view, fits its picture into the corner and passes clicks
 * on to the view. `Init` must run first, since it sets the view that the other steps use. On its
 * way out the widget tells the area above it.
 */
#include "marketing/views/creative_widget_base.h"

#include "core/lifecycle/app_lifecycle_listener.h"
#include "marketing/views/creative_widget_area.h"

namespace KivoCore::Creative {
using namespace engine;

void CreativeWidgetBase::Init(const CreativeModelPtr& model) {
  _creativeView = Object().Get<CreativeView>();
  _creativeView->MyModel = model;
  _creativeView->OnCreativeVisibleAction.Subscribe(*this, &CreativeWidgetBase::OnCreativeVisible);
  if (!OnInit(*model)) return Object().Destroy();
  // Set after `OnInit` has accepted the data, and before the circle starts, whose loop counts the
  // pop-up's pictures only for this view.
  model->widgetView = _creativeView;
  _creativeView->ShowLoadingCircleIfNeeded();
}

void CreativeWidgetBase::OnCreativeVisible() {
  // Whatever size the server's picture has, it must not cover the scene's own buttons.
  const Vec2 room = Object().Extent() / _frame->Object().Extent();
  // One factor for both axes keeps the proportions: a 400 by 100 picture in a room of 200 by 100
  // gets 0.5. The 1 keeps small pictures from growing.
  _frame->Object().SetScale(std::min({1.0f, room.x, room.y}));
  _creativeView->MyModel->SendAnalyticsEventIfNeeded(CreativeEventType::WidgetImpression);
}

void CreativeWidgetBase::OnClick() {
  _creativeView->Tap(CreativeEventType::WidgetClick, [this] { OnCTAExecuted(); });
}

void CreativeWidgetBase::OnCTAExecuted() {
  // The report can arrive while the widget's own click is still being handled, so its object is
  // kept until the frame has ended.
  Utils::ExecuteAfterEndOfFrame(*this, [this] { Object().Destroy(); });
}

void CreativeWidgetBase::OnDestroy() {
  if (AppLifecycleListener::IsApplicationQuitting()) return;
  if (const auto area = Object().GetAbove<CreativeWidgetArea>()) area->OnWidgetDestroy(*this);
}

}  // namespace KivoCore::Creative
