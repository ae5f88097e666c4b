#pragma once

#include <map>
#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"

/// The pictures that all hair shares, for the life of the process. A sprite's id is the number in
/// the last four characters of its name: 0 for natural hair, which is tinted, or a gradient
/// spray's.
struct HairSprites {
  using ById = std::map<int, engine::Sprite>;

  /// A malformed name or a repeated id is logged and passed over.
  static HairSprites Load();
  static std::optional<int> IdOf(const engine::Sprite& sprite);

  engine::Sprite hairSpriteStraightHighlights, hairSpriteSmallCurlHighlights,
      hairSpriteBigCurlHighlights;
  ById hairSpriteStraightsById, hairSpriteSmallCurlsById, hairSpriteBigCurlsById;
  ById leftPonyTailsById, rightPonyTailsById, centerPonyTailsById;
  engine::Template bubble;
};
