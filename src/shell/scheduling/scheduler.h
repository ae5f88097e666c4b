#pragma once

#include <functional>
#include <optional>

#include "shell/easing/scene_singleton.h"
#include "shell/easing/unique_routine.h"

namespace KivoCore::Scheduling {

/// Runs tasks later, for as long as the scene lasts. Every action waits before its first step:
/// for the interval, in seconds, or without one for a frame.
class Scheduler : public Easing::SceneSingleton<Scheduler> {
 public:
  using Task = std::function<void()>;
  using Condition = std::function<bool()>;
  using Handle = engine::RoutineHandle;
  using Interval = std::optional<float>;

  static Handle Repeat(Task task, float interval, int NumberOfExecutions);
  static Handle RepeatIndefinitely(Task task, float interval);
  static Handle RepeatEveryOtherFrame(Task task, int FrameToExecuteOn);
  static Handle DoInFuture(Task task, float delay);
  /// Once, the first time that the condition holds, whatever `DoOnlyOnce` says.
  static Handle DoWhen(Condition condition, Task callbackWhenTrue, bool DoOnlyOnce = true);
  static Handle DoWhen(Condition condition, Task callbackWhenTrue, Interval CheckInterval,
                       bool DoOnlyOnce);
  /// In every step in which the condition holds. Without an end condition these two never end.
  static Handle DoWhile(Condition condition, Task task, Condition endCondition = {},
                        Interval interval = {});
  static Handle DoUntil(Task task, Condition endCondition = {}, Interval interval = {});
  static void EndTask(const Handle& handle) { handle.Stop(); }

 private:
  /// `step` tells whether the action is done.
  static Handle Schedule(Interval interval, Condition step);
};

inline namespace SchedulerExtensions {
inline void ReplaceOrStartScheduledAction(Easing::UniqueRoutine& holder, Scheduler::Handle handle) {
  holder.ReplaceOrStartRoutine(std::move(handle));
}
}  // namespace SchedulerExtensions

}  // namespace KivoCore::Scheduling
