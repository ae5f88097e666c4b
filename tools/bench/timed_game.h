#pragma once

#include <functional>
#include <vector>

#include "drive/harness.h"

namespace bench {

/// What one frame cost, in milliseconds.
struct FrameCost {
  /// Steps, layout, sorting and batching, as processor time of the main thread.
  double own = 0;
  /// That and the drawing to its last pixel, by the clock.
  double whole = 0;
  /// The same vertices and textures drawn again, with no scene behind them.
  double floor = 0;
  double draw_calls = 0;
};
using FrameCosts = std::vector<FrameCost>;

/// The game with a stopwatch on its frames. Unlike other headless frames, these do not wait for
/// work that goes on beside them.
class TimedGame : public drive::Harness {
 public:
  enum class Pace {
    /// To get somewhere: one frame in several is drawn, so that textures come and go as usual.
    Hurried,
    /// Each is drawn, and then drawn again for the floor.
    Drawn,
    /// Each is drawn, sixty a second, as in a window.
    Live,
  };

  explicit TimedGame(app::Options options = {});

  /// The frames of `play`, at that pace. Throws when the game logs an error.
  FrameCosts Time(Pace pace, const std::function<void()>& play);

 private:
  void RunFrame() override;

  Pace _pace = Pace::Hurried;
  FrameCosts _costs;
};

/// On a clock that all processes share.
double NowMilliseconds();
/// `share` is 0.5 for the median and 1 for the largest.
double Percentile(std::vector<double> values, double share);
double Percentile(const FrameCosts& frames, double FrameCost::* part, double share);

/// Resident in this process, in megabytes.
double Memory();
double PeakMemory();

}  // namespace bench
