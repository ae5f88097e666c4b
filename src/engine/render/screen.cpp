/*
 * Converts between pixels and world units, scaling by height alone, and captures the screen by
 * drawing the last frame again.
 */
#include "engine/render/screen.h"

#include "engine/engine.h"
#include "engine/render/rasterizer.h"
#include "engine/render/stage.h"

namespace engine::Screen {
namespace {
float WorldPerPixel() { return kWorldHeight / static_cast<float>(Height()); }
}  // namespace

Size Extent() { return Engine::Options().screen; }
// With a screen 1024 high a pixel is 0.02 units, so the top edge is (1024 - 512) * 0.02 = 10.24.
Vec2 ToWorld(Vec2 pixels) { return (pixels - Vec2(Extent()) / 2.0f) * WorldPerPixel(); }
Vec2 FromWorld(Vec2 world) { return world / WorldPerPixel() + Vec2(Extent()) / 2.0f; }
Box WorldArea() { return {ToWorld(Vec2(0)), ToWorld(Vec2(Extent()))}; }

Bitmap Capture() {
  Use<Rasterizer>().Draw(Use<Stage>().LastFrame(), Rasterizer::Detail::Exact);
  return Use<Rasterizer>().ReadPixels();
}

}  // namespace engine::Screen
