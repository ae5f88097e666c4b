/*
 * Turns live scene objects into JSON. DescribeObjects walks the tree below each top, inactive
 * objects included, and picks those that hold a component whose runtime class, or a base of it,
 * bears the given name. Describe then writes the object's place and look and, when a component was
 * matched, that component's fields.
 */
#include "drive/inspect.h"

#include <cxxabi.h>

#include <algorithm>
#include <span>

#include "drive/harness.h"
#include "engine/data/json.h"
#include "engine/render/drawable.h"
#include "engine/ui/selectable.h"

namespace drive {
using namespace engine;
namespace {

/// Walks the compiler's own record of base classes, so that abstract bases need no registering.
bool IsOrDerivesFrom(const std::type_info& type, const std::string& name) {
  if (TypeName(type) == name) return true;
  // The C++ ABI records a class with one plain public base in one type and other derived classes
  // in a second. A class without bases is neither, so both casts give null and the recursion ends
  // in false.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return IsOrDerivesFrom(*single->__base_type, name);
  }
  const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  return several && std::ranges::any_of(
                        std::span(several->__base_info, several->__base_count),
                        [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, name); });
}

template <class T>
Json Value(const T& value) {
  Json json;
  Codec<T>::Write(value, json);
  return json;
}

Json Describe(const SceneObject& object, const Component* found) {
  const Ref<Drawable> drawable = object.Get<Drawable>();
  const Box bounds = object.World().Bounds(drawable ? drawable->Area() : object.Area());
  // World y grows upwards and screen y downwards, so the top left corner pairs the least x with
  // the greatest y. The difference to the opposite corner is then a width and height that are not
  // negative.
  const Vec2 corner = Harness::OnScreen({bounds.min.x, bounds.max.y});
  const Vec2 extent = Harness::OnScreen({bounds.max.x, bounds.min.y}) - corner;
  Json json{
      {"path", object.Path()},
      {"name", object.name},
      {"active", object.ActiveInScene()},
      {"box", {Value(corner.x), Value(corner.y), Value(extent.x), Value(extent.y)}},
      {"size", Value(object.Extent())},
      {"scale", Value(object.Scale())},
      {"angle", Value(object.WorldAngle())},
  };
  if (drawable) {
    if (const Sprite sprite = drawable->ShownSprite()) json["sprite"] = sprite->name;
    json["color"] = drawable->color.Hex();
    if (const auto text = drawable->ShownText()) json["text"] = *text;
  }
  if (const Ref<Button> button = object.Get<Button>()) json["actions"] = Value(button->onClick);
  // Under "*" no component is passed, so the entry has no "fields".
  if (found) Fields::Of(*found).Write(json["fields"]);
  return json;
}

}  // namespace

Json DescribeObjects(const std::string& type) {
  Json objects = Json::array();
  for (const SceneObject* top : Scenes::Tops()) {
    top->Visit(SceneObject::Search::AlsoInactive, [&](const SceneObject& object) {
      if (&object == top) return;
      // The return ends the visit to this object only. In the loop below it also means that an
      // object with two matching components appears once, with the fields of the first.
      if (type == "*") return objects.push_back(Describe(object, nullptr));
      for (const auto& held : object.Components()) {
        const Component& component = *held;
        // typeid needs the dereferenced component to give its runtime class instead of that of the
        // pointer.
        if (IsOrDerivesFrom(typeid(component), type))
          return objects.push_back(Describe(object, &component));
      }
    });
  }
  return objects;
}

}  // namespace drive
