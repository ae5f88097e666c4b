#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bench {

struct Figure {
  std::string_view what, unit;
  /// The most that it may be; none for a figure that is only shown.
  std::optional<double> reach;
};

struct Run {
  /// A few frames of each step, to see that it plays through.
  bool quick = false;
  /// When this process was asked for, by `NowMilliseconds`.
  double started = 0;
};

/// One way to play the game, which needs a process of its own.
struct Scenario {
  std::string_view name, title;
  std::vector<Figure> figures;
  /// A value for each of the figures. Throws when the game does not play along.
  std::vector<double> (*play)(const Run&);
};

const std::vector<Scenario>& Scenarios();

}  // namespace bench
