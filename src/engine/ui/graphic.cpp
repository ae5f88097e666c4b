/*
 * Decides whether a point in the world touches a graphic, testing in the object's own space, so
 * `reach` scales with the object.
 */
#include "engine/ui/graphic.h"

namespace engine {
namespace {
const ComponentType<TouchArea> kType;
}

void Graphic::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields.Add("touchable", touchable);
  fields.Add("reach", reach);
}

bool Graphic::Hit(Vec2 world_point) const {
  // An object scaled to zero has determinant 0 and no usable inverse for `ToLocal`.
  if (!touchable || !std::isnormal(Object().World().Determinant())) return false;
  const Box area = Object().Area();
  const Box widened{area.min - Vec2(reach.left, reach.bottom),
                    area.max + Vec2(reach.right, reach.top)};
  return widened.Contains(Object().ToLocal(world_point));
}

}  // namespace engine
