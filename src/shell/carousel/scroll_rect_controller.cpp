#include "shell/carousel/scroll_rect_controller.h"

#include "engine/ui/layout.h"

namespace KivoCore::Carousel {

using namespace engine;

namespace {

const ComponentType<ScrollRectController> kType;

constexpr float kLeastTravel = 1e-4f;  // world units

}  // namespace

Vec2 CenteredPosition(const ScrollView& scrollRect, const Rect& target) {
  const Rect &view = scrollRect.Viewport(), &content = *scrollRect.content;
  const Vec2 difference = view.ToWorld(view.Area().Centre()) - target.WorldPosition();
  const Vec2 travel = content.Extent() * content.WorldScale() - view.Extent() * view.WorldScale();

  Vec2 position = scrollRect.NormalizedPosition();
  for (const int axis : {0, 1}) {
    position[axis] =
        travel[axis] > kLeastTravel ? position[axis] - difference[axis] / travel[axis] : 0;
  }
  const bool unrestricted = scrollRect.movement == ScrollView::Movement::Unrestricted;
  return unrestricted ? position : glm::clamp(position, 0.0f, 1.0f);
}

void ScrollRectController::Initialize() {
  Layout::Run();
  _initialized = true;
}

Vec2 ScrollRectController::GetCenteredNormalizedPosition(const Rect& target) {
  if (!_initialized) Initialize();
  return CenteredPosition(*scrollRect, target);
}

void ScrollRectController::CenterOn(const Rect& target) {
  scrollRect->SetNormalizedPosition(GetCenteredNormalizedPosition(target));
}

}  // namespace KivoCore::Carousel
