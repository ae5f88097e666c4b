#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace KivoCore {

using Action = std::function<void()>;

/// Each runs its action once, unless the handle is stopped or the host is destroyed or deactivated
/// first. An action may therefore capture its host.
namespace Utils {

/// In the next frame at the earliest.
engine::RoutineHandle SetTimer(engine::Component& host, float duration, Action action);
engine::RoutineHandle ExecuteNextFrame(engine::Component& host, Action action);
engine::RoutineHandle ExecuteAfterEndOfFrame(engine::Component& host, Action action);

/// Tests inside the call and then every `checkInterval` seconds, 0.1 at least. A `maxWaitTime`
/// above 0 gives up once the intervals add up to it.
engine::RoutineHandle ExecuteOnCondition(engine::Component& host, std::function<bool()> condition,
                                         Action action, float checkInterval, float maxWaitTime = 0,
                                         Action onMaxWaitTimeReached = {});

}  // namespace Utils
}  // namespace KivoCore
