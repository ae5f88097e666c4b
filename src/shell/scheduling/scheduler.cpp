/*
 * Every action here ends up as one coroutine that waits, calls a step function and stops once the
 * step returns true. The repeating forms pass through `DoUntil` and `DoWhile` to `Schedule`, while
 * `DoWhen` goes there directly. Counters live inside the step's own function object, so actions
 * share no state but the scene's singleton that runs them.
 */
#include "shell/scheduling/scheduler.h"

namespace KivoCore::Scheduling {

using namespace engine;

namespace {

const ComponentType<Scheduler> kType;

// Takes its arguments by value because the coroutine outlives the call that starts it; references
// could dangle after the first wait.
Routine StepUntilDone(Scheduler::Interval interval, Scheduler::Condition step) {
  do {
    co_await (interval ? Seconds(*interval) : NextFrame());
  } while (!step());
}

}  // namespace

Scheduler::Handle Scheduler::Schedule(Interval interval, Condition step) {
  return instance().Start(StepUntilDone(interval, std::move(step)));
}

// The end condition is tested after the task, so a count of 3 goes 2, 1, 0 and gives three runs. A
// count of 0 or less starts nothing and returns an empty handle.
Scheduler::Handle Scheduler::Repeat(Task task, float interval, int NumberOfExecutions) {
  if (NumberOfExecutions <= 0) return {};
  return DoUntil(
      std::move(task), [left = NumberOfExecutions]() mutable { return --left == 0; }, interval);
}

Scheduler::Handle Scheduler::RepeatIndefinitely(Task task, float interval) {
  return DoUntil(std::move(task), {}, interval);
}

// With 3, `waited` goes 1, 2, 0, so the task runs in every third frame. A value of 1 or less runs
// it in every frame.
Scheduler::Handle Scheduler::RepeatEveryOtherFrame(Task task, int FrameToExecuteOn) {
  const auto due = [FrameToExecuteOn, waited = 0]() mutable {
    if (++waited >= FrameToExecuteOn) waited = 0;
    return waited == 0;
  };
  return DoWhile(due, std::move(task));
}

Scheduler::Handle Scheduler::DoInFuture(Task task, float delay) {
  return Repeat(std::move(task), delay, 1);
}

Scheduler::Handle Scheduler::DoWhen(Condition condition, Task callbackWhenTrue, bool DoOnlyOnce) {
  return DoWhen(std::move(condition), std::move(callbackWhenTrue), {}, DoOnlyOnce);
}

Scheduler::Handle Scheduler::DoWhen(Condition condition, Task callbackWhenTrue,
                                    Interval CheckInterval, bool /*DoOnlyOnce*/) {
  return Schedule(CheckInterval, [=] {
    if (!condition()) return false;
    callbackWhenTrue();
    return true;
  });
}

// The end condition is asked in each step, even one that skipped the task. An empty one counts as
// false.
Scheduler::Handle Scheduler::DoWhile(Condition condition, Task task, Condition endCondition,
                                     Interval interval) {
  return Schedule(interval, [=] {
    if (condition()) task();
    return endCondition && endCondition();
  });
}

Scheduler::Handle Scheduler::DoUntil(Task task, Condition endCondition, Interval interval) {
  return DoWhile([] { return true; }, std::move(task), std::move(endCondition), interval);
}

}  // namespace KivoCore::Scheduling
