/*
 * Drives each tween through a routine: one step a frame until its time is up, then completion,
 * then release or another run. A completion may stop, release or reuse the tween, so its state is
 * compared before and after.
 */
#include "shell/easing/tween_manager.h"

namespace KivoCore::Easing {

using namespace engine;

namespace {
const ComponentType<TweenManager> kType;
}  // namespace

void TweenManager::PlayTween(const TweenPtr& tween) {
  const int use = tween->_use;
  const RoutineHandle routine = Start(Run(tween));
  // The run may end inside `Start` and release the tween; its handle must not then overwrite that
  // of a new user.
  if (tween->_use == use) tween->animationRoutine = routine;
}

void TweenManager::ChainTweens(std::vector<TweenPtr> tweens) { Start(RunChain(std::move(tweens))); }

void TweenManager::StopAndReleaseTween(const TweenPtr& tween) {
  tween->Stop();
  Tween::Release(tween);
}

void TweenManager::Dispose() {
  // Without this, `instance()` could make a manager just to remove it.
  if (!HasInstance()) return;
  TweenManager& manager = instance();
  manager.Remove();
  manager.Retire();
}

Routine TweenManager::Run(TweenPtr tween) {
  if (tween->type() == Tween::TweenType::delay) {
    co_await Seconds(tween->originalTime);
    co_return;
  }
  // One that repeats without a length would otherwise never let the frame end.
  if (tween->restTime <= 0 && tween->repeat != TweenRepeat::Once) co_await EndOfFrame();
  while (tween->restTime > 0) {
    tween->Step();
    co_await EndOfFrame();
  }

  // The completion may stop the tween, or release it and set it up anew.
  const int use = tween->_use;
  const std::optional<RoutineHandle> routine = tween->animationRoutine;
  // Tells a stop made by the completion from a tween without a running handle, as in a chain,
  // which still repeats.
  const bool was_running = routine && routine->Running();
  // Copied, because the callback may replace the tween's own while it runs.
  if (const Tween::Action on_complete = tween->OnComplete) on_complete();
  if (tween->_use != use) co_return;
  if (tween->repeat == TweenRepeat::Once) {
    Tween::Release(tween);
  } else if (!was_running || routine->Running()) {
    CheckRepeat(tween);
  }
}

Routine TweenManager::RunChain(std::vector<TweenPtr> tweens) {
  for (const TweenPtr& tween : tweens) co_await Run(tween);
}

void TweenManager::CheckRepeat(const TweenPtr& tween) {
  tween->Reset();
  if (tween->repeat == TweenRepeat::PingPong) tween->SwitchTargets();
  PlayTween(tween);
}

}  // namespace KivoCore::Easing
