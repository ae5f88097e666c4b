#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color;
};
/// In the order of `Box::Corners`.
/// It is drawn in one colour, so its vertices must agree on it.
using Quad = std::array<Vertex, 4>;

Quad MakeQuad(const Box& area, const Box& uv, const Color& color);

/// One frame as a stream of quads in world space, cut into runs of one texture and one clip.
class Batch {
 public:
  struct PackedVertex {
    Vec2 position;
    Vec2 uv;
    std::array<uint8_t, 4> color;  // premultiplied
  };
  struct Run {
    TexturePtr texture;  // none draws the plain colour
    std::optional<Box> clip;
    int first_quad = 0;
    int quad_count = 0;
  };

  void Clear(const Color& background);
  /// What follows is given in the space of `world`, faded by `alpha` and cut to `clip`.
  void Place(const Affine& world, float alpha, const std::optional<Box>& clip);

  void Add(const TexturePtr& texture, const Quad& quad);
  /// Stretches the sprite over `area`, and draws the fraction `part` of it.
  void Add(const Sprite& sprite, const Box& area, const Color& color,
           const Box& part = {Vec2(0), Vec2(1)});

  /// What a later frame will draw, whose textures may be sent ahead; null for none. It must outlive
  /// this batch's drawing.
  void SetAhead(const Batch* ahead) { _ahead = ahead; }
  const Batch* Ahead() const { return _ahead; }

  const Color& Background() const { return _background; }
  const std::vector<PackedVertex>& Vertices() const { return _vertices; }
  const std::vector<Run>& Runs() const { return _runs; }

 private:
  Color _background;
  std::vector<PackedVertex> _vertices;
  std::vector<Run> _runs;
  const Batch* _ahead = nullptr;
  Affine _world;
  float _alpha = 1;
  std::optional<Box> _clip;
};

}  // namespace engine
