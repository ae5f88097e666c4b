/*
 * Holds the time as plain numbers that move only through `Advance` and `Skip`, so all readers
 * within a frame see the same values.
 */
#include "engine/base/clock.h"

#include <chrono>

namespace engine::Clock {
namespace {

float g_delta = 0;
float g_real_delta = 0;
double g_time = 0;
double g_real_time = 0;
int64_t g_frame = 0;
// The system clock is read just once, at program start; `UnixTime` adds the real time counted
// since.
const double g_unix_start =
    std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();

}  // namespace

float Delta() { return g_delta; }
float RealDelta() { return g_real_delta; }
double Time() { return g_time; }
int64_t Frame() { return g_frame; }
double RealTime() { return g_real_time; }
double UnixTime() { return g_unix_start + g_real_time; }

void Advance(double delta, double real_delta) {
  g_delta = static_cast<float>(delta);
  g_real_delta = static_cast<float>(real_delta);
  // Summed from the unrounded doubles, not from the floats above, so rounding doesn't pile up over
  // many frames.
  g_time += delta;
  g_real_time += real_delta;
  ++g_frame;
}

// Frame count, game time and both deltas stay as they were.
void Skip(double seconds) { g_real_time += seconds; }

}  // namespace engine::Clock
