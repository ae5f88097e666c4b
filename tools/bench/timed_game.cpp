/*
 * Measures the game frame by frame by overriding the harness's `RunFrame`. `Time` sets the pace,
 * lets the caller play, and hands over the costs that `RunFrame` gathered meanwhile in `_costs`.
 * Frames outside `Time` run hurried and are recorded too, but the next call discards them.
 */
#include "bench/timed_game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <thread>

#include "engine/media/mixer.h"
#include "engine/render/rasterizer.h"
#include "engine/render/stage.h"

namespace bench {
using namespace engine;
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr size_t kHurriedFramesPerDrawing = 30;

app::Options WithoutWaiting(app::Options options) {
  options.engine.settle = false;
  options.locale = "en-US";
  return options;
}

// Processor time of the calling thread, so neither waiting nor the work of other threads counts.
double ThreadMilliseconds() {
  timespec time{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void Draw() {
  Use<Rasterizer>().Draw(Use<Stage>().LastFrame());
  Use<Rasterizer>().Finish();
}

double StatusMegabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The system gives these in units of 1024 bytes, so a line with 2048 becomes about 2.1 MB.
    // `stod` skips the blanks before the number and ignores the unit after it.
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) * 1024 / 1e6;
  }
  throw std::runtime_error("The system does not tell how much memory is in use");
}

}  // namespace

TimedGame::TimedGame(app::Options options) : Harness(WithoutWaiting(std::move(options))) {
  ExcuseMissingServer();
}

FrameCosts TimedGame::Time(Pace pace, const std::function<void()>& play) {
  _costs.clear();
  _pace = pace;
  play();
  _pace = Pace::Hurried;
  TakeLog();
  TakeSounds();
  if (const auto errors = TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
  return std::exchange(_costs, {});
}

void TimedGame::RunFrame() {
  // Counted before this frame is added, so a hurried stretch draws its first frame, then the 31st,
  // and so on.
  const bool drawn = _pace != Pace::Hurried || _costs.size() % kHurriedFramesPerDrawing == 0;
  FrameCost& cost = _costs.emplace_back();
  const double start = NowMilliseconds(), thread_start = ThreadMilliseconds();
  Harness::RunFrame();
  cost.own = ThreadMilliseconds() - thread_start;
  if (drawn) Draw();
  cost.whole = NowMilliseconds() - start;
  cost.draw_calls = static_cast<double>(Use<Stage>().LastFrame().Runs().size());
  if (_pace == Pace::Drawn) {
    Draw();
    // The time of the second drawing alone: if `whole` is 6 ms and the clock now stands at 11, the
    // floor is 5.
    cost.floor = NowMilliseconds() - start - cost.whole;
  }
  Mixer::Render({});  // What plays is decoded and takes its memory, as with a sound card.
  if (_pace == Pace::Live) {
    // Sleeps for what is left of the frame, after the costs are taken. A frame that took 10 ms
    // waits about 6.7; one that ran over gives a negative time and does not wait.
    std::this_thread::sleep_for(Milliseconds(start + kFrameMilliseconds - NowMilliseconds()));
  }
}

double NowMilliseconds() {
  return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Takes the nearest value rather than interpolating. The median of five is index 2; of four, 1.5
  // rounds up to index 2, the upper of the middle pair.
  return values.at(std::lround(share * static_cast<double>(values.size() - 1)));
}

double Percentile(const FrameCosts& frames, double FrameCost::* part, double share) {
  std::vector<double> values(frames.size());
  std::ranges::transform(frames, values.begin(), part);
  return Percentile(std::move(values), share);
}

double Memory() { return StatusMegabytes("VmRSS:"); }
// The high-water mark of the resident memory, which stays up after memory is given back.
double PeakMemory() { return StatusMegabytes("VmHWM:"); }

}  // namespace bench
