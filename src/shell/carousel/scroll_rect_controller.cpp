/*
 * Works out where the view must scroll to centre a rectangle, and moves it there on request.
 */
#include "shell/carousel/scroll_rect_controller.h"

#include "core/utils/fitting.h"
#include "engine/ui/layout.h"

namespace KivoCore::Carousel {

using namespace engine;

namespace {

const ComponentType<ScrollRectController> kType;

}  // namespace

void ScrollRectController::Initialize() {
  Layout::Run();
  _initialized = true;
}

Vec2 ScrollRectController::GetCenteredNormalizedPosition(const Rect& target) {
  // Covers a caller that asks before `OnCreate` has run; later calls measure the layout as it
  // stands.
  if (!_initialized) Initialize();
  return Utils::GetScrollRectCenteredNormalizedPosition(*scrollRect, target);
}

void ScrollRectController::CenterOn(const Rect& target) {
  scrollRect->SetNormalizedPosition(GetCenteredNormalizedPosition(target));
}

}  // namespace KivoCore::Carousel
