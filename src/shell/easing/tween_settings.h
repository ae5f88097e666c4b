#pragma once

#include "shell/easing/easing_functions.h"

namespace KivoCore::Easing {

enum class TweenRepeat { Once, PingPong, Loop };

/// What a tween needs besides its ends.
struct TweenSettings {
  void Describe(engine::Fields& fields) {
    fields.Add("eased", eased);
    fields.Add("useCustomCurve", useCustomCurve);
    fields.Add("easing", easing);
    fields.Add("animationCurve", animationCurve);
    fields.Add("animationLength", animationLength);
    fields.Add("unscaledTime", unscaledTime);
    fields.Add("animationRepeat", animationRepeat);
  }

  /// Tweens don't read it.
  bool eased = true;
  /// `animationCurve` in place of `easing`.
  bool useCustomCurve = false;
  EasingTypes easing = EasingTypes::QuadraticOut;
  AnimationCurve animationCurve{{{0, 0}, {1, 1}}};
  float animationLength = 1;  // seconds
  /// Advances with real time, which goes on while the game's is held back.
  bool unscaledTime = false;
  TweenRepeat animationRepeat = TweenRepeat::Once;
};

}  // namespace KivoCore::Easing
