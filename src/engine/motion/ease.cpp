/*
 * Maps progress from 0 to 1 onto an easing curve, by picking a family's "in" function from a table
 * and mirroring it for the "out" and "in-out" forms.
 */
#include "engine/motion/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1. For t = 0.5, x is 1.375 - 1.5 = -0.125 on the second arc,
// which gives 0.765625.
float BounceOut(float t) {
  struct Arc {
    float end, centre, floor;
  };
  constexpr float kSpan = 2.75f;
  for (const Arc arc : {Arc{1, 0, 0}, Arc{2, 1.5f, 0.75f}, Arc{2.5f, 2.25f, 0.9375f},
                        Arc{kSpan, 2.625f, 0.984375f}}) {
    const float x = t * kSpan - arc.centre;
    if (t * kSpan <= arc.end) return x * x + arc.floor;
  }
  return 1;
}

/// The "in" form of each family, in the order of `Ease`; the other two forms are its mirrors.
constexpr std::array<float (*)(float), 10> kEaseIn{
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
  // The table isn't exact at the ends: the exponential, for one, gives 2^-10 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // Relies on the order of the enum: EaseInOutCubic is 6, so index 5 gives family 1 and form 2.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kEaseIn.at(index / 3);
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
