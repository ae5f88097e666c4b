#pragma once

#include <cstddef>

namespace engine {

/// Asks the processor for memory that is soon to be read, so that its misses overlap instead of
/// coming one after another. Nothing is read: the memory may be gone by then.
inline void ReadAhead(const void* start, size_t bytes) {
  constexpr size_t kLine = 64;
  const auto* first = static_cast<const std::byte*>(start);
  for (size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(first + offset, 0, 2);
  if (bytes > 0) __builtin_prefetch(first + bytes - 1, 0, 2);  // the line that the steps missed
}

}  // namespace engine
