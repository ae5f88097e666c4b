#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// Lines go to standard error unchanged, and to the listener when there is one.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warn(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

using Listener = std::function<void(Level, std::string_view)>;
void SetListener(Listener listener);

/// How every line about an exception that the engine caught begins.
inline constexpr std::string_view kCaughtPrefix = "Exception in ";

/// Logs the exception that is being handled. Call it from a catch block only.
void Caught(std::string_view where);

}  // namespace engine::Log
