#pragma once

#include <fmt/core.h>

#include "engine/base/log.h"

/// Both write the message as it is, with no prefix or time stamp.
namespace KivoCore::Utils {

inline void SystemLog(std::string_view message) { engine::Log::Info(message); }
inline void SystemLogError(std::string_view message) { engine::Log::Error(message); }

}  // namespace KivoCore::Utils
