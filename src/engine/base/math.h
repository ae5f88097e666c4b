#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Size = glm::ivec2;  // pixels

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// The same direction within 0 to 360.
float PositiveAngle(float degrees);
/// The same direction within -180 to 180.
float SignedAngle(float degrees);
/// Degrees counter-clockwise from the x axis.
float AngleOf(Vec2 direction);
Vec2 DirectionOf(float degrees);

/// An upright rectangle.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Extent() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  /// The point at a fraction of the box, counted from `min`.
  Vec2 At(Vec2 fraction) const { return min + Extent() * fraction; }
  /// Lower left, upper left, upper right, lower right.
  std::array<Vec2, 4> Corners() const { return {min, {min.x, max.y}, max, {max.x, min.y}}; }
  /// The lower edges belong to the box and the upper ones don't, so an empty box holds nothing.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Box& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  Box Intersection(const Box& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  Box Union(const Box& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  bool operator==(const Box&) const = default;
};

/// Distances from the four edges of a box.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const Insets&) const = default;
};

/// Maps one plane into another: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  /// Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
  Box Bounds(const Box& box) const;
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// A flattened plane has no inverse; everything then maps to the origin.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
  }
};

}  // namespace engine
