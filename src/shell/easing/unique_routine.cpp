#include "shell/easing/unique_routine.h"

namespace KivoCore::Easing {

using namespace engine;

UniqueRoutine::UniqueRoutine(Routine body, Component& host)
    : _routine(host.Start(std::move(body))) {}

void UniqueRoutine::StopRoutine() const {
  if (_routine) _routine->Stop();
  if (_currentTween) _currentTween->Stop();  // Each repetition has a routine of its own.
}

void UniqueRoutine::ReplaceOrStartRoutine(Routine body, Component& host) {
  ReplaceOrStartRoutine(host.Start(std::move(body)));
}

void UniqueRoutine::ReplaceOrStartRoutine(RoutineHandle running) {
  StopRoutine();
  _routine = std::move(running);
}

void UniqueRoutine::ReplaceOrStartTween(const TweenPtr& tween) {
  if (const TweenPtr old = std::exchange(_currentTween, {})) old->StopAndRelease();
  // One without a length has ended inside `Play`, and is no longer ours to hold.
  if (tween->pooled) return;
  _currentTween = tween;
  _routine = tween->animationRoutine;
  if (tween->repeat != TweenRepeat::Once) return;
  // Let go first, since the action may hand over the next tween.
  tween->OnComplete = [self = Ref(this), action = std::move(tween->OnComplete)] {
    if (self) self->_currentTween = nullptr;
    if (action) action();
  };
}

}  // namespace KivoCore::Easing
