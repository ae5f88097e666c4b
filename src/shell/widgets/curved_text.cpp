/*
 * Bends straight text round a circle by turning each corner's x into an angle and its y into a
 * distance from the centre, and rebuilds the mesh when drawing finds a changed radius.
 */
#include "shell/widgets/curved_text.h"

#include <numbers>

using namespace engine;

namespace {
const ComponentType<CurvedText> kType;
}  // namespace

void CurvedText::Describe(Fields& fields) {
  Text::Describe(fields);
  fields.Add("radius", radius);
  fields.Add("scaleFactor", scaleFactor);
}

float CurvedText::circumference() const {
  return 2 * std::numbers::pi_v<float> * radius * scaleFactor;
}

void CurvedText::Draw(Batch& batch) {
  if (std::exchange(_bent_radius, radius * scaleFactor) != radius * scaleFactor) RebuildMesh();
  Text::Draw(batch);
}

void CurvedText::ModifyMesh(std::span<Quad> quads) {
  if (_bent_radius == 0) return;
  for (Quad& quad : quads) {
    for (Vertex& corner : quad) {
      // An x of 0 gives 90 degrees, the top of the circle; a quarter of the circumference gives 0.
      const Vec2 outwards = DirectionOf(90 - 360 * corner.position.x / circumference());
      corner.position = outwards * (_bent_radius + corner.position.y) - Vec2(0, _bent_radius);
    }
  }
}
