/*
 * Sends each line to standard error and then to one optional listener, on the caller's thread.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <exception>

namespace engine::Log {
namespace {
Listener g_listener;
}

void Write(Level level, std::string_view line) {
  // The length is passed along because a `string_view` need not end in a null character.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (g_listener) g_listener(level, line);
}

void SetListener(Listener listener) { g_listener = std::move(listener); }

void Caught(std::string_view where) {
  try {
    // Rethrows the current exception to learn its type. With none being handled, this would end
    // the program.
    throw;
  } catch (const std::exception& error) {
    Error(fmt::format("{}[{}]: {}", kCaughtPrefix, where, error.what()));
  } catch (...) {
    Error(fmt::format("{}[{}]: of an unknown kind", kCaughtPrefix, where));
  }
}

}  // namespace engine::Log
