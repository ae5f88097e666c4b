#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct RoutineRun;

/// What a routine can `co_await`, besides another `Routine`.
struct Wait {
  enum class Kind { Frame, Seconds, Condition, EndOfFrame };
  Kind kind = Kind::Frame;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
/// Waits at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
/// Goes straight on when the condition holds already; else tests it once a frame.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}
/// Resumes when the frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A coroutine that the engine resumes from frame to frame; `Component::Start` runs one.
/// It takes its arguments by value and is never a capturing lambda, whose captures would die first.
/// When it is stopped, its locals are destroyed.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Pause {
    RoutineRun* run;
    Wait wait;
    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_suspend(std::coroutine_handle<> paused);
    void await_resume() const {}
  };

  struct Inner {
    Handle inner;
    bool await_ready() const { return false; }
    void await_suspend(Handle outer) const;
    void await_resume() const;
  };

  struct Finish {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle finished) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineRun* run = nullptr;
    std::coroutine_handle<> outer;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }
    Pause await_transform(Wait wait) const { return {run, std::move(wait)}; }
    Inner await_transform(Routine&& inner) const { return {inner._handle}; }
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }

 private:
  friend struct RoutineRun;
  explicit Routine(Handle handle) : _handle(handle) {}
  Handle _handle;
};

/// Watches or stops a started routine. An empty handle counts as finished.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

  bool Running() const;
  /// Safe from inside the routine itself, which then ends at its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> _run;
};

/// The frame loop's side.
namespace Routines {
/// Joins `hosted` before its first step, which may already deactivate the host.
RoutineHandle Start(Component& host, Routine routine, std::vector<RoutineHandle>& hosted);
void ResumeDue();
void ResumeAtEndOfFrame();
}  // namespace Routines

}  // namespace engine
