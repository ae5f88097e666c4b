/*
 * Computes eased values by shaping `t` and then blending between the two ends. Each family
 * supplies its "in" curve; `Shape` picks the family and the form from the enum's number and
 * mirrors that curve for the other two forms. The function objects made here wrap that path, or a
 * custom curve, for callers that choose at run time.
 */
#include "shell/easing/easing_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/motion/ease.h"

namespace KivoCore::Easing::EasingFunctions {
namespace {

using engine::Ease;

constexpr float kElasticPeriod = 0.4f;
constexpr float kBackInOutOvershoot = 2.5949094f;

template <Ease In>
float Shared(float t) {
  return engine::Eased(In, t);
}

/// Swings more slowly than the engine's.
float ElasticShape(float t) {
  return std::exp2(10 * (t - 1)) *
         std::cos((t - 1) * 2 * std::numbers::pi_v<float> / kElasticPeriod);
}

float DeepBackShape(float t) {
  return t * t * ((kBackInOutOvershoot + 1) * t - kBackInOutOvershoot);
}

/// A family's "in" form, which its other two forms mirror.
struct Family {
  float (*in)(float);
  float (*in_when_halved)(float) = in;
};

/// In the order of `EasingTypes`.
constexpr std::array<Family, 10> kFamilies{{
    {Shared<Ease::EaseInQuad>},
    {Shared<Ease::EaseInQuart>},
    {Shared<Ease::EaseInQuint>},
    {Shared<Ease::EaseInCubic>},
    {Shared<Ease::EaseInExpo>},
    {Shared<Ease::EaseInCirc>},
    {Shared<Ease::EaseInSine>},
    {ElasticShape},
    {Shared<Ease::EaseInBounce>},
    {Shared<Ease::EaseInBack>, DeepBackShape},
}};

float Shape(EasingTypes type, float t) {
  // Pins both ends, which the elastic form would miss: at 0 it gives about -0.001.
  if (t <= 0 || t >= 1 || type == EasingTypes::Linear) return std::clamp(t, 0.0f, 1.0f);
  const int index = static_cast<int>(type) - 1;
  // `QuarticOut` is 5, so its index is 4: family 1, form 1.
  const auto [in, half] = kFamilies.at(index / 3);
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  // At 0.75 the quadratic family gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? half(2 * t) / 2 : 1 - half(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(EasingTypes type, float from, float to, float t) {
  return std::lerp(from, to, Shape(type, t));
}

float CustomCurve(float from, float to, float t, const AnimationCurve& curve) {
  return from + Difference(from, to) * curve.At(std::clamp(t, 0.0f, 1.0f));
}

EasingFunction Function(EasingTypes type) {
  // Checked here, so that a bad value fails when the function is made and not at its first step.
  if (type < EasingTypes::Linear || type > EasingTypes::BackInOut) {
    throw std::out_of_range("No easing function for type[" + engine::EnumName(type) + "]");
  }
  return [type](float from, float to, float t) { return Evaluate(type, from, to, t); };
}

EasingFunction AnimationCurveFunction(AnimationCurve curve) {
  return [curve = std::move(curve)](float from, float to, float t) {
    return CustomCurve(from, to, t, curve);
  };
}

}  // namespace KivoCore::Easing::EasingFunctions
