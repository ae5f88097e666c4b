#pragma once

#include "engine/ui/scroll_view.h"
#include "salon_model/model/records.h"

namespace Game::Utils {

/// The scroll position at which the target lies in the middle of the view.
engine::Vec2 GetCenteredNormalizedPosition(const engine::ScrollView& scrollRect,
                                           const engine::Rect& target);

/// Fills a round view with the item's picture, or with both earrings, so that it fits a circle that
/// is `diameterDecrease` smaller than the view is wide.
void SetItem(const Model::Item& item, const std::string& characterName, engine::SceneObject& view,
             float diameterDecrease);

/// Degrees within -180 to 180.
inline float WrapAngle(float degrees) { return engine::SignedAngle(degrees); }

}  // namespace Game::Utils
