#include "core/utils/fitting.h"

#include <algorithm>
#include <cmath>

#include "core/utils/system_log.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text/text.h"

namespace KivoCore::Utils {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr float kLeastTravel = 1e-4f;  // world units

}  // namespace

float FitRectTransfromWidthToText(SceneObject& rect, engine::Text& text, float minDelta,
                                  float maxWidth, bool shrinkTextIfNeeded) {
  const float needed = text.PreferredWidth() + minDelta;
  const float before = rect.Width();
  if (needed < before) return 0;
  if (needed > maxWidth && shrinkTextIfNeeded) {
    text.fontSize = static_cast<int>(text.fontSize * maxWidth / needed);
  }
  const float width = std::max(0.0f, std::min(needed, maxWidth));
  rect.SetExtent({width, rect.Height()});
  return width - before;
}

float FitUIContentToScreen(SceneObject& object, const engine::Box& screen, engine::Box rect,
                           bool considerWidth, bool considerHeight) {
  if (rect.Extent().x == 0) rect = object.Area();
  const Vec2 size = rect.Extent();
  if (size.x == 0 || (considerHeight && size.y == 0)) {
    SystemLogError("No rect info to use!");
    return object.Scale().x;
  }
  float scale = considerHeight ? screen.Extent().y / size.y : 1;
  if (considerWidth) scale = std::max(scale, screen.Extent().x / size.x);
  object.SetScale(scale);
  return scale;
}

Vec2 GetScrollRectCenteredNormalizedPosition(const engine::ScrollView& scrollView,
                                             const engine::Rect& item) {
  const engine::Rect &view = scrollView.Viewport(), &content = *scrollView.content;
  const Vec2 difference = view.ToWorld(view.Area().Centre()) - item.WorldPosition();
  const Vec2 travel = content.Extent() * content.WorldScale() - view.Extent() * view.WorldScale();

  Vec2 position = scrollView.NormalizedPosition();
  for (const int axis : {0, 1}) {
    position[axis] =
        travel[axis] > kLeastTravel ? position[axis] - difference[axis] / travel[axis] : 0;
  }
  const bool unrestricted = scrollView.movement == engine::ScrollView::Movement::Unrestricted;
  return unrestricted ? position : glm::clamp(position, 0.0f, 1.0f);
}

}  // namespace KivoCore::Utils
