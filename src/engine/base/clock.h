#pragma once

#include <cstdint>

/// The only clocks that the game reads, so that a headless run repeats exactly.
namespace engine::Clock {

/// Seconds that this frame lasts.
float Delta();
/// The same in real time, which is longer when the game has been held up.
float RealDelta();
/// The sum of all frames' durations.
double Time();
int64_t Frame();
/// Seconds since the start, counting time in which no frames ran.
double RealTime();
/// Seconds since 1970-01-01 UTC.
double UnixTime();

/// Begins a frame of `delta` seconds, `real_delta` after the last one.
void Advance(double delta, double real_delta);
/// Moves the real time and the wall clock on without a frame.
void Skip(double seconds);

}  // namespace engine::Clock
