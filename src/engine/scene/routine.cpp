/*
 * Runs coroutines in steps spread over frames. `Start` runs a routine to its first wait; later
 * rounds resume those whose wait is over. Each `RoutineRun` keeps the innermost suspended
 * coroutine in `next`, and awaiting or finishing an inner routine redirects `next` and sets
 * `go_on`, so that `ResumeIf` carries on in the same round. `Runs` owns the runs, while handles
 * only watch them.
 */
#include "engine/scene/routine.h"

#include <optional>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/scene/component.h"

namespace engine {

/// One started routine, with the routines that it awaits.
struct RoutineRun {
  /// Frame durations don't sum exactly; 30 frames of 1/60 s must count as half a second.
  static constexpr double kTimeSlackSeconds = 1e-5;

  RoutineRun(Component& host, Routine started) : host(host), routine(std::move(started)) {
    // The coroutine starts suspended, so its promise knows the run before the first `co_await`
    // asks for it.
    routine->_handle.promise().run = this;
    next = routine->_handle;
  }

  bool Due() const {
    // A wait never ends in the frame in which it began, not even one of zero seconds.
    if (Clock::Frame() == wait_frame) return false;
    switch (wait.kind) {
      case Wait::Kind::Frame:
        return true;
      case Wait::Kind::Seconds:
        return Clock::Time() + kTimeSlackSeconds >= wait_start + wait.seconds;
      case Wait::Kind::Condition:
        return wait.condition();
      case Wait::Kind::EndOfFrame:
        return false;
    }
    return false;
  }

  /// Runs up to the next wait when `ready` says so.
  template <class Ready>
  void ResumeIf(Ready ready) {
    if (stopped || !host) return Stop();
    resuming = true;
    try {
      // `ready` is called inside the `try` because a condition may throw. A wait leaves `go_on`
      // false and ends the loop.
      for (go_on = ready(); go_on && !stopped;) {
        go_on = false;
        next.resume();
      }
      // Only the outermost routine's error arrives here; an inner one is rethrown in the routine
      // that awaits it, which may catch it.
      if (const auto error = routine->_handle.promise().error) std::rethrow_exception(error);
    } catch (...) {
      Log::Caught(host->Label());
      stopped = true;
    }
    resuming = false;
    if (stopped || routine->_handle.done()) Stop();
  }

  void Stop() {
    stopped = true;
    // A running coroutine can't be destroyed, so a stop from inside only sets the flag, and
    // `ResumeIf` calls again once it has suspended.
    if (resuming || !routine) return;
    // Destroying the locals may come back here.
    const Routine ended = std::move(*routine);
    routine.reset();
    wait = {};
  }

  Ref<Component> host;
  std::optional<Routine> routine;
  std::coroutine_handle<> next;
  Wait wait;
  double wait_start = 0;
  int64_t wait_frame = 0;
  bool go_on = false;
  bool resuming = false;
  bool stopped = false;
};

void Routine::Pause::await_suspend(std::coroutine_handle<> paused) {
  run->next = paused;
  run->wait = std::move(wait);
  run->wait_start = Clock::Time();
  run->wait_frame = Clock::Frame();
}

void Routine::Inner::await_suspend(Handle outer) const {
  RoutineRun* run = outer.promise().run;
  // The inner routine shares the run, so its own waits are recorded there too.
  inner.promise().run = run;
  inner.promise().outer = outer;
  run->next = inner;
  run->go_on = true;
}

void Routine::Inner::await_resume() const {
  if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

void Routine::Finish::await_suspend(Handle finished) const noexcept {
  const promise_type& promise = finished.promise();
  // The outermost routine has no `outer`; `go_on` then stays false and `ResumeIf` finds the
  // routine done.
  promise.run->next = promise.outer;
  promise.run->go_on = bool(promise.outer);
}

bool RoutineHandle::Running() const {
  const auto run = _run.lock();
  return run && !run->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) run->Stop();
}

namespace Routines {
namespace {

struct Runs : Service {
  std::vector<std::shared_ptr<RoutineRun>> all;
};

template <class Ready>
void ResumeThose(Ready ready) {
  auto& all = Use<Runs>().all;
  // Routines that start meanwhile have had their first step, and wait for the next round.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    // The run itself lies on the heap, so this reference survives when a started routine makes the
    // list grow.
    RoutineRun& run = *all[i];
    run.ResumeIf([&] { return ready(run); });
  }
  std::erase_if(all, [](const auto& run) { return run->stopped; });
}

}  // namespace

RoutineHandle Start(Component& host, Routine routine, std::vector<RoutineHandle>& hosted) {
  const auto run = std::make_shared<RoutineRun>(host, std::move(routine));
  // The list must own the run before anything else, since the handles are weak.
  Use<Runs>().all.push_back(run);
  hosted.emplace_back(run);
  run->ResumeIf([] { return true; });
  return RoutineHandle(run);
}

void ResumeDue() {
  ResumeThose([](const RoutineRun& run) { return run.Due(); });
}

void ResumeAtEndOfFrame() {
  ResumeThose([](const RoutineRun& run) { return run.wait.kind == Wait::Kind::EndOfFrame; });
}

}  // namespace Routines
}  // namespace engine
