#pragma once

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  EaseInQuad,    EaseOutQuad,    EaseInOutQuad,
  EaseInCubic,   EaseOutCubic,   EaseInOutCubic,
  EaseInQuart,   EaseOutQuart,   EaseInOutQuart,
  EaseInQuint,   EaseOutQuint,   EaseInOutQuint,
  EaseInSine,    EaseOutSine,    EaseInOutSine,
  EaseInExpo,    EaseOutExpo,    EaseInOutExpo,
  EaseInCirc,    EaseOutCirc,    EaseInOutCirc,
  EaseInBack,    EaseOutBack,    EaseInOutBack,
  EaseInElastic, EaseOutElastic, EaseInOutElastic,
  EaseInBounce,  EaseOutBounce,  EaseInOutBounce,
};
// clang-format on

/// Exactly 0 at and before 0, and exactly 1 at and after 1.
float Eased(Ease ease, float t);

}  // namespace engine
