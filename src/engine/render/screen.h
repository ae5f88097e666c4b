#pragma once

#include "engine/render/bitmap.h"

/// The screen always shows the same height of the world, with the origin at its centre.
namespace engine::Screen {

inline constexpr float kWorldHeight = 20.48f;

Size Extent();
inline int Width() { return Extent().x; }
inline int Height() { return Extent().y; }

/// Between the world and pixels from the lower left.
Vec2 ToWorld(Vec2 pixels);
Vec2 FromWorld(Vec2 world);
Box WorldArea();

/// The pixels of the last frame that was drawn.
Bitmap Capture();

}  // namespace engine::Screen
