#pragma once

#include <functional>

#include "engine/base/clock.h"
#include "engine/scene/routine.h"

namespace KivoCore {

inline constexpr double kPluginPatienceSeconds = 10;

/// Waits for the Android plug-in's answer, but not for ever.
inline engine::Wait UntilAnswered(std::function<bool()> answered) {
  const double deadline = engine::Clock::Time() + kPluginPatienceSeconds;
  return engine::Until([answered = std::move(answered), deadline] {
    return answered() || engine::Clock::Time() >= deadline;
  });
}

}  // namespace KivoCore
