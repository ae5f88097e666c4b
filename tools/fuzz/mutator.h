#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/data/json_fwd.h"

namespace fuzz {

/// Changes a JSON text mostly value by value, also inside texts that hold JSON themselves. Changed
/// bytes alone would seldom get past the parser.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : _random(seed) {}

  /// Now and then it starts over from one of the seeds.
  std::string Mutated(std::string text, const std::vector<std::string>& seeds);

 private:
  std::string ChangedText(std::string text);
  void ChangeOneValue(engine::Json& root);
  size_t Below(size_t count) { return _random() % count; }

  std::minstd_rand _random;
};

}  // namespace fuzz
