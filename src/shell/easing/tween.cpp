/*
 * Sets up tweens, steps them and keeps idle ones for reuse. `Play` hands the tween to the manager,
 * whose routine calls `Step` until the time is used up. A released tween waits in the pool until
 * it is taken and given new parameters, and its use count tells a run that still holds it that it
 * has changed hands.
 */
#include "shell/easing/tween.h"

#include <vector>

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "shell/easing/tween_manager.h"

namespace KivoCore::Easing {
namespace {

struct Pool : engine::Service {
  std::vector<TweenPtr> idle;
};

std::vector<TweenPtr>& Idle() { return engine::Use<Pool>().idle; }

}  // namespace

TweenPtr Tween::TakeIdle() {
  if (Idle().empty()) return std::make_shared<Tween>();
  TweenPtr tween = std::move(Idle().back());
  Idle().pop_back();
  return tween;
}

void Tween::Release(TweenPtr tween) {
  if (std::exchange(tween->pooled, true)) return;
  // A run compares this with the count it saw earlier, and leaves the tween alone if they differ.
  ++tween->_use;
  Idle().push_back(std::move(tween));
}

void Tween::SetPool(int size) {
  while (PoolSize() < size) Release(std::make_shared<Tween>());
}

int Tween::PoolSize() { return static_cast<int>(Idle().size()); }

void Tween::SetAnimationParameters(const TweenSettings& settings, Action on_complete) {
  easeFunctionDelegate = settings.useCustomCurve
                             ? EasingFunctions::AnimationCurveFunction(settings.animationCurve)
                             : EasingFunctions::Function(settings.easing);
  restTime = originalTime = settings.animationLength;
  deltaTimeDelegate = settings.unscaledTime ? engine::Clock::RealDelta : engine::Clock::Delta;
  OnComplete = std::move(on_complete);
  repeat = settings.animationRepeat;
  // The old handle belongs to an earlier use, which `Stop` must no longer reach.
  animationRoutine.reset();
  pooled = false;
}

void Tween::Play() { TweenManager::instance().PlayTween(shared_from_this()); }

void Tween::PlayFromStart() {
  Reset();
  Play();
}

void Tween::Stop() {
  if (animationRoutine) TweenManager::StopTween(*animationRoutine);
}

void Tween::StopAndRelease() {
  if (animationRoutine) TweenManager::StopAndReleaseTween(shared_from_this());
}

void Tween::SwitchTargets() {
  std::visit(
      [](auto& track) {
        if constexpr (requires { track.from; }) std::swap(track.from, track.to);
      },
      _track);
}

void Tween::Step() {
  restTime -= deltaTimeDelegate();
  // With 0.5 of 2 seconds left this is 0.75. The last step may pass 1, which the easing functions
  // clamp.
  progress = 1 - restTime / originalTime;
  std::visit(
      [this](const auto& track) {
        if constexpr (requires { track.from; }) {
          track.valueSetter(
              VectorHelper::Ease(easeFunctionDelegate, track.from, track.to, progress));
        }
      },
      _track);
}

}  // namespace KivoCore::Easing
