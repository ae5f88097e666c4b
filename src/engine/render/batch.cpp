#include "engine/render/batch.h"

#include <algorithm>

namespace engine {
namespace {

uint8_t Byte(float channel) {
  return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255.49f);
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
}

void Batch::Place(const Affine& world, float alpha, const std::optional<Box>& clip) {
  _world = world;
  _alpha = alpha;
  _clip = clip;
}

void Batch::Add(const TexturePtr& texture, const Quad& quad) {
  if (_runs.empty() || _runs.back().texture != texture || _runs.back().clip != _clip) {
    _runs.push_back({texture, _clip, static_cast<int>(_vertices.size() / quad.size())});
  }
  ++_runs.back().quad_count;
  for (const auto& [position, uv, color] : quad) {
    const float alpha = std::min(color.a * _alpha, 1.0f);
    _vertices.push_back(
        {_world.Point(position),
         uv,
         {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(alpha)}});
  }
}

void Batch::Add(const Sprite& sprite, const Box& area, const Color& color, const Box& part) {
  const SpriteData& data = *sprite.operator->();
  const Box shown = part.Intersection(data.drawn);
  if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;
  const auto uv = [&](Vec2 at) { return data.uv.At((at - data.drawn.min) / data.drawn.Extent()); };
  Add(data.texture,
      MakeQuad({area.At(shown.min), area.At(shown.max)}, {uv(shown.min), uv(shown.max)}, color));
}

}  // namespace engine
