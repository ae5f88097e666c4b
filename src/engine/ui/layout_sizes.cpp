/*
 * Works out what an object asks of a layout along one axis. A natural size comes from a component
 * that can measure itself, or else from a sprite, and the object's layout element then replaces
 * single values.
 */
#include "engine/ui/layout_sizes.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace engine {
namespace {

const ComponentType<LayoutElement> kType;

LayoutSizes NaturalSizes(const SceneObject& object, Axis axis) {
  for (const auto& component : object.Components()) {
    // The interface is no component itself, hence the cast across. The first enabled source
    // answers alone.
    const auto* source = dynamic_cast<const LayoutSource*>(component.get());
    if (source && component->Enabled()) return source->Measure(axis);
  }
  const Image* image = EnabledOn<Image>(object);
  return {.preferred = image && image->sprite ? image->sprite->size[axis] : 0};
}

}  // namespace

void LayoutElement::Describe(Fields& fields) {
  fields.Add("min", min);
  fields.Add("preferred", preferred);
  fields.Add("flexible", flexible);
  fields.Add("ignore", ignore);
}

LayoutSizes MeasureObject(const SceneObject& object, Axis axis) {
  LayoutSizes sizes = NaturalSizes(object, axis);
  if (const auto* element = EnabledOn<LayoutElement>(object)) {
    // Zero counts as an override; the default of -1 does not.
    if (element->min[axis] >= 0) sizes.min = element->min[axis];
    if (element->preferred[axis] >= 0) sizes.preferred = element->preferred[axis];
    if (element->flexible[axis] >= 0) sizes.flexible = element->flexible[axis];
  }
  // A minimum of 80 lifts a preferred 50 to 80, so a line never has a negative range to grow
  // through.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

}  // namespace engine
