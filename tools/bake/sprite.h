#pragma once

#include "image.h"
#include "recipe.h"

namespace bake {

/// A drawn sprite that has no place on a page yet.
struct Sprite {
  Image image;
  Json record;  ///< its entry in sprites.json, but for the page and rectangle
};

Sprite DrawSprite(const Recipe& recipe);

}  // namespace bake
