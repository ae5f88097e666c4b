#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// A drawable that fills its object's rectangle, at the depth of the root above it.
class Graphic : public Drawable {
 public:
  void Describe(Fields& fields) override;
  bool Hit(Vec2 world_point) const override;

  /// It stops the pointer, which goes to the nearest listener on its object or above.
  bool touchable = false;
  /// Widens the area that a pointer hits beyond the rectangle.
  Insets reach;
};

/// Draws nothing and stops the pointer.
class TouchArea : public Graphic {
 public:
  TouchArea() { touchable = true; }
  void Draw(Batch&) override {}
};

}  // namespace engine
