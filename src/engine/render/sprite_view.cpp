/*
 * Draws a sprite in the colour and at the depth that its component holds, and leaves it to the
 * touch shapes on the same object to decide what a pointer hits.
 */
#include "engine/render/sprite_view.h"

#include <algorithm>

namespace engine {
namespace {
const ComponentType<SpriteView> kType;
}

void SpriteView::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields.Add("sprite", sprite);
  fields.Add("layer", depth.layer);
  fields.Add("order", depth.order);
}

void SpriteView::Draw(Batch& batch) {
  if (sprite) batch.Add(sprite, sprite->Area(), color);
}

bool SpriteView::Hit(Vec2 world_point) const {
  // Without a live shape nothing is hit, whatever the sprite's size.
  return std::ranges::any_of(Object().Components(), [&](const auto& component) {
    const auto* shape = dynamic_cast<const TouchShape*>(component.get());
    return shape && component->Live() && shape->Contains(world_point);
  });
}

}  // namespace engine
