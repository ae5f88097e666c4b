/*
 * Gathers quads as packed world-space vertices and groups them into runs that share texture and
 * clip. Place sets the transform, fade and clip for the quads added after it, and Clear leaves
 * these as they are. Sprites are cut to their visible part and then take the same path as plain
 * quads.
 */
#include "engine/render/batch.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

constexpr size_t kCorners = std::tuple_size_v<Quad>;

uint8_t Byte(float channel) {
  // The cast truncates: 1 gives 255.49 and so 255, 0.5 gives 127. Without the clamp, larger values
  // would not fit a byte.
  return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255.49f);
}

Box BoundsOf(std::span<const Batch::PackedVertex> vertices) {
  Box bounds{vertices.front().position, vertices.front().position};
  for (const Batch::PackedVertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

/// A row of buttons takes turns between two textures. Where a quad does not touch the run before
/// it, the order can't be seen, and the row needs only two runs.
bool MoveLastQuadBefore(Batch::Run& run, std::span<Batch::PackedVertex> vertices) {
  // `run` must be the last run, directly followed by the new quad. With a run of quads 5 to 7 and
  // new quad 8, the new one becomes 5 and the run moves to 6 to 8.
  const auto both = vertices.subspan(run.first_quad * kCorners);
  const auto quad = both.last(kCorners);
  if (BoundsOf(both.first(run.quad_count * kCorners)).Overlaps(BoundsOf(quad))) return false;
  std::ranges::rotate(both, both.end() - kCorners);
  ++run.first_quad;
  return true;
}

}  // namespace

Quad MakeQuad(const Box& area, const Box& uv, const Color& color) {
  const auto positions = area.Corners(), coordinates = uv.Corners();
  Quad quad;
  for (size_t i = 0; i < quad.size(); ++i) quad[i] = {positions[i], coordinates[i], color};
  return quad;
}

void Batch::Clear(const Color& background) {
  _background = background;
  _vertices.clear();
  _runs.clear();
  _ahead = nullptr;
}

void Batch::Place(const Affine& world, float alpha, const std::optional<Box>& clip) {
  _world = world;
  _alpha = alpha;
  _clip = clip;
}

void Batch::Add(const TexturePtr& texture, const Quad& quad) {
  // Taken before the vertices are pushed, so it is the index of the new quad.
  const auto first_quad = static_cast<int>(_vertices.size() / kCorners);
  const Color* packed = nullptr;
  std::array<uint8_t, 4> bytes{};
  for (const auto& [position, uv, color] : quad) {
    // The corners of a quad mostly share one colour.
    if (!packed || color != *packed) {
      const float alpha = std::min(color.a * _alpha, 1.0f);
      // Colour is premultiplied: red 1 at alpha 0.5, faded by 0.5, is stored as 63 with alpha 63.
      bytes = {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(alpha)};
      packed = &color;
    }
    _vertices.push_back({_world.Point(position), uv, bytes});
  }

  const auto fits = [&](size_t from_last) {
    if (from_last >= _runs.size()) return false;
    const Run& run = *(_runs.rbegin() + static_cast<ptrdiff_t>(from_last));
    return run.texture == texture && run.clip == _clip;
  };
  // The order of the tests matters, since a successful move has already rearranged the vertices.
  // The earlier run then ends just before the moved quad and only needs to grow.
  if (fits(0)) {
    ++_runs.back().quad_count;
  } else if (fits(1) && MoveLastQuadBefore(_runs.back(), _vertices)) {
    ++_runs[_runs.size() - 2].quad_count;
  } else {
    _runs.push_back({texture, _clip, first_quad, 1});
  }
}

void Batch::Add(const Sprite& sprite, const Box& area, const Color& color, const Box& part) {
  const SpriteData& data = *sprite.operator->();
  const Box shown = part.Intersection(data.drawn);
  // Also keeps an empty `drawn` box from causing a division by zero below.
  if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;
  // Maps a fraction of the whole sprite to the texture. If `drawn` spans 0.25 to 0.75, then 0.5
  // falls in the middle of `data.uv`.
  const auto uv = [&](Vec2 at) { return data.uv.At((at - data.drawn.min) / data.drawn.Extent()); };
  Add(data.texture,
      MakeQuad({area.At(shown.min), area.At(shown.max)}, {uv(shown.min), uv(shown.max)}, color));
}

}  // namespace engine
