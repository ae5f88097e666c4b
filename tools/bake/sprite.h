#pragma once

#include "image.h"
#include "recipe.h"

namespace bake {

/// The baker's own note in a record: from the drawing's origin to a given pivot, in sprite units.
constexpr const char* kPivotShift = "pivot_shift";

/// A drawn sprite that has no place on a page yet.
struct Sprite {
  Image image;
  Json record;  ///< its entry in sprites.json, but for the page and rectangle
};

Sprite DrawSprite(const Recipe& recipe);

}  // namespace bake
