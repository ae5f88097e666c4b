#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "shell/easing/tween.h"

namespace KivoCore::Easing {

/// Holds one routine or tween at most: taking a new one stops the old.
class UniqueRoutine : public engine::Referable {
 public:
  UniqueRoutine() = default;
  UniqueRoutine(engine::Routine body, engine::Component& host);

  /// It holds something, even if that has ended by itself.
  bool IsRunning() const { return _routine.has_value(); }
  void StopRoutine() const;

  void ReplaceOrStartRoutine(engine::Routine body, engine::Component& host);
  void ReplaceOrStartRoutine(engine::RoutineHandle running);
  /// The tween has been played. The one held before is released without its completion.
  void ReplaceOrStartTween(const TweenPtr& tween);
  void ReplaceOrStartTween(engine::RoutineHandle running) { ReplaceOrStartRoutine(running); }

 private:
  std::optional<engine::RoutineHandle> _routine;
  TweenPtr _currentTween;
};

inline namespace RoutineExtensionMethods {
inline UniqueRoutine StartUniqueRoutine(engine::Component& host, engine::Routine body) {
  return {std::move(body), host};
}
}  // namespace RoutineExtensionMethods

}  // namespace KivoCore::Easing
