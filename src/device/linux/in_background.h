#pragma once

#include <functional>

#include "engine/base/errands.h"
#include "engine/base/log.h"

namespace device {

/// An errand whose failure is logged, and whose answer only hears whether it worked.
inline void InBackground(std::function<void()> work, std::function<void(bool)> answer) {
  engine::Use<engine::Errands>().Add(
      std::move(work), [answer = std::move(answer)](const engine::Errands::Failure& failure) {
        if (failure) engine::Log::Error("The device failed: " + *failure);
        answer(!failure);
      });
}

}  // namespace device
