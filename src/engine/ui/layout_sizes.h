#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// An index into a `Vec2`.
enum Axis { kHorizontal, kVertical };

/// What an object asks of a layout along one axis.
struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  /// Its share of the room that is left when all have their preferred size.
  float flexible = 0;
};

/// A component that knows how large its object wants to be. Widths are settled before heights are
/// asked for.
class LayoutSource {
 public:
  virtual LayoutSizes Measure(Axis axis) const = 0;

 protected:
  ~LayoutSource() = default;
};

/// Overrides what its object asks of a layout; a negative value overrides nothing.
class LayoutElement : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec2 min{-1};
  Vec2 preferred{-1};
  Vec2 flexible{-1};
  /// The parent's group leaves the object alone.
  bool ignore = false;
};

/// What the object's text or group asks for, else its image's sprite, under its `LayoutElement`.
LayoutSizes MeasureObject(const SceneObject& object, Axis axis);

/// A component that `Layout::Run` drives. It counts from the moment its object is in a scene, so a
/// pass that is forced while a scene is being created sees all of it.
class LayoutDriver : public Component {
 public:
  LayoutDriver();
  virtual void Arrange(Axis axis) = 0;
};

/// The object's component of that type, when it is switched on.
template <class T>
T* EnabledOn(const SceneObject& object) {
  T* component = object.Get<T>().Get();
  return component && component->Enabled() ? component : nullptr;
}

inline void SetExtentAlong(Rect& rect, Axis axis, float length) {
  if (rect.Extent()[axis] == length) return;
  Vec2 extent = rect.Extent();
  extent[axis] = length;
  rect.SetExtent(extent);
}

}  // namespace engine
