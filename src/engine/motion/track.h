#pragma once

#include <optional>

#include "engine/motion/curve.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// How far an object is from its rest: `move` and `angle` are added, `scale` and `alpha` multiply.
struct Pose {
  Vec2 move{0};
  float angle = 0;
  Vec2 scale{1};
  float alpha = 1;
};

Pose Mix(const Pose& from, const Pose& to, float t);

/// The keys of one object in one animation.
struct Track {
  void Describe(Fields& fields);
  Pose At(float time) const;

  Curve<Vec2> move, scale;
  Curve<float> angle, alpha;
  Curve<Sprite> sprite;
};

/// An object that animations pose. It remembers its rest, and writes only what a pose changes, so
/// whatever is not keyed stays free for other code.
class Posed {
 public:
  explicit Posed(SceneObject& object);

  Ref<SceneObject> Object() const { return _object; }
  const Pose& Current() const { return _current; }
  void Apply(const Pose& pose);

 private:
  Ref<SceneObject> _object;
  Pose _rest, _current;
};

}  // namespace engine
