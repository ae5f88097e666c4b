/*
 * Declares the easing curves and the ways to use them: by enum value at run time, by name at
 * compile time, or wrapped in a function object that can be stored. The built-in ones end in
 * `Evaluate`, so they agree for the same arguments; custom curves go through `CustomCurve`. The
 * enum's order is part of the contract, because a curve is found by arithmetic on it.
 */
#pragma once

#include <functional>

#include "engine/motion/curve.h"

namespace KivoCore::Easing {

// clang-format off
enum class EasingTypes {
  // Must stay 0: the number less 1, divided by 3, gives the family, and the remainder gives the
  // form.
  Linear,
  QuadraticIn,   QuadraticOut,   QuadraticInOut,
  QuarticIn,     QuarticOut,     QuarticInOut,
  QuinticIn,     QuinticOut,     QuinticInOut,
  CubicIn,       CubicOut,       CubicInOut,
  ExponentialIn, ExponentialOut, ExponentialInOut,
  CircularIn,    CircularOut,    CircularInOut,
  SinusoidalIn,  SinusoidalOut,  SinusoidalInOut,
  ElasticIn,     ElasticOut,     ElasticInOut,
  BounceIn,      BounceOut,      BounceInOut,
  // The last member bounds the range check in `Function`, so a family added after it needs that
  // bound moved as well as a new table row.
  BackIn,        BackOut,        BackInOut,
};
// clang-format on

/// The value between `from` and `to` at `t`, which is clamped to 0 .. 1.
using EasingFunction = std::function<float(float from, float to, float t)>;
using AnimationCurve = engine::Curve<float>;

namespace EasingFunctions {

/// Throws `std::out_of_range` for a value that is no member.
EasingFunction Function(EasingTypes type);
EasingFunction AnimationCurveFunction(AnimationCurve curve);

// From 10 to 20 at 0.5, `QuadraticOut` gives 17.5. Elastic and back curves can leave the range
// between the ends.
float Evaluate(EasingTypes type, float from, float to, float t);
// Only `t` is clamped; a curve value of 1.2 goes a fifth of the way past `to`.
float CustomCurve(float from, float to, float t, const AnimationCurve& curve);
inline float Difference(float a, float b) { return b - a; }

/// Each curve by its name: `BackOut(from, to, t)`.
template <EasingTypes Type>
struct Named {
  // The type is fixed at compile time, so this needs neither the range check nor a
  // `std::function`.
  float operator()(float from, float to, float t) const { return Evaluate(Type, from, to, t); }
};
inline constexpr Named<EasingTypes::Linear> Linear;
inline constexpr Named<EasingTypes::QuadraticIn> QuadraticIn;
inline constexpr Named<EasingTypes::QuadraticOut> QuadraticOut;
inline constexpr Named<EasingTypes::QuadraticInOut> QuadraticInOut;
inline constexpr Named<EasingTypes::QuarticIn> QuarticIn;
inline constexpr Named<EasingTypes::QuarticOut> QuarticOut;
inline constexpr Named<EasingTypes::QuarticInOut> QuarticInOut;
inline constexpr Named<EasingTypes::QuinticIn> QuinticIn;
inline constexpr Named<EasingTypes::QuinticOut> QuinticOut;
inline constexpr Named<EasingTypes::QuinticInOut> QuinticInOut;
inline constexpr Named<EasingTypes::CubicIn> CubicIn;
inline constexpr Named<EasingTypes::CubicOut> CubicOut;
inline constexpr Named<EasingTypes::CubicInOut> CubicInOut;
inline constexpr Named<EasingTypes::ExponentialIn> ExponentialIn;
inline constexpr Named<EasingTypes::ExponentialOut> ExponentialOut;
inline constexpr Named<EasingTypes::ExponentialInOut> ExponentialInOut;
inline constexpr Named<EasingTypes::CircularIn> CircularIn;
inline constexpr Named<EasingTypes::CircularOut> CircularOut;
inline constexpr Named<EasingTypes::CircularInOut> CircularInOut;
inline constexpr Named<EasingTypes::SinusoidalIn> SinusoidalIn;
inline constexpr Named<EasingTypes::SinusoidalOut> SinusoidalOut;
inline constexpr Named<EasingTypes::SinusoidalInOut> SinusoidalInOut;
inline constexpr Named<EasingTypes::ElasticIn> ElasticIn;
inline constexpr Named<EasingTypes::ElasticOut> ElasticOut;
inline constexpr Named<EasingTypes::ElasticInOut> ElasticInOut;
inline constexpr Named<EasingTypes::BounceIn> BounceIn;
inline constexpr Named<EasingTypes::BounceOut> BounceOut;
inline constexpr Named<EasingTypes::BounceInOut> BounceInOut;
inline constexpr Named<EasingTypes::BackIn> BackIn;
inline constexpr Named<EasingTypes::BackOut> BackOut;
inline constexpr Named<EasingTypes::BackInOut> BackInOut;

}  // namespace EasingFunctions
}  // namespace KivoCore::Easing
