#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// A component whose area takes pointer events for the sprite on its object.
class TouchShape {
 public:
  virtual bool Contains(Vec2 world_point) const = 0;

 protected:
  ~TouchShape() = default;
};

/// Draws a sprite at its own size around the object's origin, at a depth of its own.
class SpriteView : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(Batch& batch) override;
  Box Area() const override { return sprite ? sprite->Area() : Box{}; }
  bool Hit(Vec2 world_point) const override;
  Depth DepthWithin(const Depth&) const override { return depth; }
  Sprite ShownSprite() const override { return sprite; }

  Sprite sprite;
  Depth depth;
};

}  // namespace engine
