#pragma once

#include "engine/base/math.h"

namespace engine {
class Rect;
class SceneObject;
class ScrollView;
class Text;
}  // namespace engine

namespace KivoCore::Utils {

/// Widens a rectangle to its label and a margin of `minDelta`, up to `maxWidth`. Gives the change
/// of its width.
float FitRectTransfromWidthToText(engine::SceneObject& rect, engine::Text& text, float minDelta,
                                  float maxWidth, bool shrinkTextIfNeeded);

/// Scales the object so that `rect` fills the screen's height and at least its width, and gives the
/// scale. A `rect` without width stands for the object's own.
float FitUIContentToScreen(engine::SceneObject& object, const engine::Box& screen, engine::Box rect,
                           bool considerWidth, bool considerHeight);

/// The normalized position at which the item sits in the middle of the view; 0 along an axis on
/// which the content is no larger than the view.
engine::Vec2 GetScrollRectCenteredNormalizedPosition(const engine::ScrollView& scrollView,
                                                     const engine::Rect& item);

}  // namespace KivoCore::Utils
