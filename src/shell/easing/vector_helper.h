/*
 * Eases a number, a color or a vector by calling one curve per component with the same `t`. The
 * named constants below fix the template to one type each, so that they can be handed on as
 * values.
 */
#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "shell/easing/easing_functions.h"

/// Eases each component on its own; a rotation is not normalized afterwards.
namespace KivoCore::Easing::VectorHelper {

inline float Ease(const EasingFunction& curve, float from, float to, float t) {
  return curve(from, to, t);
}

inline engine::Color Ease(const EasingFunction& curve, engine::Color from, engine::Color to,
                          float t) {
  return {curve(from.r, to.r, t), curve(from.g, to.g, t), curve(from.b, to.b, t),
          curve(from.a, to.a, t)};
}

template <class Vector>
Vector Ease(const EasingFunction& curve, Vector from, Vector to, float t) {
  // `from` is this function's own copy, so it can collect the results without touching the
  // caller's value.
  for (int i = 0; i < Vector::length(); ++i) from[i] = curve(from[i], to[i], t);
  return from;
}

inline constexpr auto EaseVector2 = Ease<engine::Vec2>;
inline constexpr auto EaseVector3 = Ease<glm::vec3>;
inline constexpr auto EaseQuaternion = Ease<glm::quat>;
// A function and not a constant, since the color version of `Ease` is no template and its bare
// name is overloaded.
inline engine::Color EaseColor(const EasingFunction& curve, engine::Color from, engine::Color to,
                               float t) {
  return Ease(curve, from, to, t);
}

}  // namespace KivoCore::Easing::VectorHelper
