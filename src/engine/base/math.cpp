/*
 * Angle and plane arithmetic in degrees, counter-clockwise.
 */
#include "engine/base/math.h"

#include <cmath>

namespace engine {

float PositiveAngle(float degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  // For -90 the floor is -1, which gives 270. A tiny negative angle can round up to exactly 360,
  // which the next line turns into 0.
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;
}

float SignedAngle(float degrees) {
  const float positive = PositiveAngle(degrees);
  // 270 becomes -90, while 180 stays positive.
  return positive > 180 ? positive - 360 : positive;
}

float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / kRadiansPerDegree; }

Vec2 DirectionOf(float degrees) {
  if (degrees == 0) return {1, 0};
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 along = DirectionOf(degrees);
  // The second axis is the first one turned a quarter counter-clockwise, before each gets its own
  // scale.
  return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
}

Box Affine::Bounds(const Box& box) const {
  const Vec2 centre = Point(box.Centre());
  const Vec2 half = box.Extent() / 2.0f;
  // Absolute values give the farthest corner. A 4 by 2 box turned by 90 degrees has half sizes 2
  // and 1 and reaches 1 sideways and 2 upwards.
  const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
  return {centre - reach, centre + reach};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // Also refuses subnormal, infinite and NaN determinants, not just zero.
  if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Needs the inverted axes, so it comes second; it makes `origin` map back to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

}  // namespace engine
