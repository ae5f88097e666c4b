#pragma once

#include <memory>
#include <type_traits>
#include <variant>

#include "engine/scene/routine.h"
#include "shell/easing/tween_settings.h"
#include "shell/easing/vector_helper.h"

namespace KivoCore::Easing {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

/// One animated value, stepped at the end of every frame. It is played through a `TweenPtr`. One
/// that plays `Once` returns to the pool when it ends, and may then be someone else's.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  enum class TweenType { delay, f, v2, v3, col, quat };
  using Action = std::function<void()>;
  template <class Value>
  using Setter = std::type_identity_t<std::function<void(Value)>>;

  Tween() = default;
  /// A pause, for `TweenManager::ChainTweens`.
  explicit Tween(float seconds) : originalTime(seconds), _track(Pause{}) {}

  template <class Value>
  Tween(Setter<Value> setter, Value from, Value to, const TweenSettings& settings,
        Action on_complete = {})
      : _track(Track<Value>{std::move(setter), from, to}) {
    SetAnimationParameters(settings, std::move(on_complete));
  }
  template <class Value>
  Tween(Setter<Value> setter, Value from, Value to, float length, EasingTypes easeType,
        bool unscaled = false, TweenRepeat repeat = TweenRepeat::Once, Action on_complete = {})
      : Tween(std::move(setter), from, to,
              {.easing = easeType,
               .animationLength = length,
               .unscaledTime = unscaled,
               .animationRepeat = repeat},
              std::move(on_complete)) {}
  template <class Value>
  Tween(Setter<Value> setter, Value from, Value to, float length, const AnimationCurve& curve,
        bool unscaled = false, TweenRepeat repeat = TweenRepeat::Once, Action on_complete = {})
      : Tween(std::move(setter), from, to,
              {.useCustomCurve = true,
               .animationCurve = curve,
               .animationLength = length,
               .unscaledTime = unscaled,
               .animationRepeat = repeat},
              std::move(on_complete)) {}

  /// From the pool, or new when that is empty.
  template <class Value>
  static TweenPtr Get(Setter<Value> setter, Value from, Value to, const TweenSettings& settings,
                      Action on_complete = {}) {
    TweenPtr tween = TakeIdle();
    tween->_track = Track<Value>{std::move(setter), from, to};
    tween->SetAnimationParameters(settings, std::move(on_complete));
    return tween;
  }
  /// Does nothing for one that is in the pool already.
  static void Release(TweenPtr tween);
  /// Fills the pool up to that size.
  static void SetPool(int size);
  static int PoolSize();

  /// The first step runs inside the call. Without a length it only completes.
  void Play();
  void PlayFromStart();
  void Reset() { restTime = originalTime; }
  /// These two do nothing to one that was never played, and don't run `OnComplete`.
  void Stop();
  void StopAndRelease();
  void SwitchTargets();

  TweenType type() const { return static_cast<TweenType>(_track.index()); }

  float restTime = 0, originalTime = 0;  // seconds
  float progress = 0;
  EasingFunction easeFunctionDelegate;
  float (*deltaTimeDelegate)() = nullptr;
  /// At the end of every run.
  Action OnComplete;
  TweenRepeat repeat = TweenRepeat::Once;
  std::optional<engine::RoutineHandle> animationRoutine;
  bool pooled = false;

 private:
  friend class TweenManager;

  struct Pause {};
  template <class Value>
  struct Track {
    Setter<Value> valueSetter;
    Value from, to;
  };

  static TweenPtr TakeIdle();
  void SetAnimationParameters(const TweenSettings& settings, Action on_complete);
  void Step();

  /// In the order of `TweenType`.
  std::variant<Pause, Track<float>, Track<engine::Vec2>, Track<glm::vec3>, Track<engine::Color>,
               Track<glm::quat>>
      _track = Track<float>{};
  /// Counts its releases, so that a run can tell when the tween has been taken from it.
  int _use = 0;
};

}  // namespace KivoCore::Easing
