#pragma once

#include "engine/base/math.h"

namespace engine {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// The share of the spare room that lies to the left of what is aligned, and above it.
inline Vec2 ShareBefore(Alignment alignment) {
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  return Vec2(column, row) / 2.0f;
}

/// Left and right exchanged.
inline Alignment Mirrored(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return static_cast<Alignment>(index + 2 - 2 * (index % 3));
}

}  // namespace engine
