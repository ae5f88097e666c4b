#include "core/utils/timers.h"

#include "core/utils/system_log.h"

namespace KivoCore::Utils {
using namespace engine;
namespace {

constexpr float kShortestCheckSeconds = 0.1f;

Routine After(Wait wait, Action action) {
  co_await wait;
  action();
}

Routine Poll(std::function<bool()> condition, Action action, float interval, float limit,
             Action on_limit) {
  for (float waited = 0; !condition();) {
    co_await Seconds(interval);
    waited += interval;
    if (limit > 0 && waited >= limit) {
      if (on_limit) on_limit();
      co_return;
    }
  }
  action();
}

}  // namespace

RoutineHandle SetTimer(Component& host, float duration, Action action) {
  return host.Start(After(Seconds(duration), std::move(action)));
}

RoutineHandle ExecuteNextFrame(Component& host, Action action) {
  return host.Start(After(NextFrame(), std::move(action)));
}

RoutineHandle ExecuteAfterEndOfFrame(Component& host, Action action) {
  return host.Start(After(EndOfFrame(), std::move(action)));
}

RoutineHandle ExecuteOnCondition(Component& host, std::function<bool()> condition, Action action,
                                 float checkInterval, float maxWaitTime,
                                 Action onMaxWaitTimeReached) {
  if (checkInterval < kShortestCheckSeconds) {
    SystemLogError("checkInterval can't be below 0.1f!");
    checkInterval = kShortestCheckSeconds;
  }
  return host.Start(Poll(std::move(condition), std::move(action), checkInterval, maxWaitTime,
                         std::move(onMaxWaitTimeReached)));
}

}  // namespace KivoCore::Utils
