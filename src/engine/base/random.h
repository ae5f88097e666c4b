#pragma once

#include <cstdint>

/// Seeded draws for play. Nothing secret may come from here.
namespace engine::Random {

void Seed(uint64_t seed);
/// From `min` up to, but not including, `max`; `min` when the range is empty.
int Int(int min, int max);
/// Between the two ends, in either order.
float Float(float from, float to);

}  // namespace engine::Random
