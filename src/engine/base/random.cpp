#include "engine/base/random.h"

#include <cmath>
#include <random>

namespace engine::Random {
namespace {
// The standard fixes this generator's sequence but not that of its distributions, so none is used.
std::mt19937_64 g_generator;
}  // namespace

void Seed(uint64_t seed) { g_generator.seed(seed); }

int Int(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(g_generator() % count));
}

float Float(float from, float to) {
  constexpr int kSteps = 1 << 24;
  return std::lerp(from, to, static_cast<float>(Int(0, kSteps + 1)) / kSteps);
}

}  // namespace engine::Random
