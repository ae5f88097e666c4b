/*
 * Evaluates an object's keyed tracks into a pose relative to its rest and writes that pose to the
 * object, skipping the parts that haven't changed since the last `Apply`.
 */
#include "engine/motion/track.h"

#include "engine/render/drawable.h"

namespace engine {

Pose Mix(const Pose& from, const Pose& to, float t) {
  // Angles blend as plain numbers, so halfway from 350 to 10 is 180.
  return {Mix(from.move, to.move, t), Mix(from.angle, to.angle, t), Mix(from.scale, to.scale, t),
          Mix(from.alpha, to.alpha, t)};
}

void Track::Describe(Fields& fields) {
  fields.Add("move", move);
  fields.Add("angle", angle);
  fields.Add("scale", scale);
  fields.Add("alpha", alpha);
  fields.Add("sprite", sprite);
}

Pose Track::At(float time) const {
  // The fallbacks are the neutral pose, so a property without keys stays at rest.
  return {move.At(time, Vec2(0)), angle.At(time, 0), scale.At(time, Vec2(1)), alpha.At(time, 1)};
}

Posed::Posed(SceneObject& object)
    : _object(object), _rest{object.Offset(), object.Angle(), object.Scale()} {
  if (const Ref<Drawable> drawable = object.Get<Drawable>()) _rest.alpha = drawable->color.a;
}

void Posed::Apply(const Pose& pose) {
  if (!_object) return;
  if (pose.move != _current.move) _object->SetOffset(_rest.move + pose.move);
  if (pose.angle != _current.angle) _object->SetAngle(_rest.angle + pose.angle);
  if (pose.scale != _current.scale) _object->SetScale(_rest.scale * pose.scale);
  // An alpha that changes needs a `Drawable` on the object.
  if (pose.alpha != _current.alpha) _object->Get<Drawable>()->color.a = _rest.alpha * pose.alpha;
  _current = pose;
}

}  // namespace engine
