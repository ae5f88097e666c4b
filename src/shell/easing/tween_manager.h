#pragma once

#include <vector>

#include "shell/easing/scene_singleton.h"
#include "shell/easing/tween.h"

namespace KivoCore::Easing {

/// Hosts one routine for each playing tween. A scene change ends them all, without completion.
class TweenManager : public SceneSingleton<TweenManager> {
 public:
  void PlayTween(const TweenPtr& tween);
  /// One after another. Only `StopAllTweens` stops a chain.
  void ChainTweens(std::vector<TweenPtr> tweens);
  static void StopTween(const engine::RoutineHandle& routine) { routine.Stop(); }
  static void StopAndReleaseTween(const TweenPtr& tween);
  void StopAllTweens() { StopRoutines(); }
  static void Dispose();

 private:
  engine::Routine Run(TweenPtr tween);
  engine::Routine RunChain(std::vector<TweenPtr> tweens);
  void CheckRepeat(const TweenPtr& tween);
};

}  // namespace KivoCore::Easing
