/*
 * Holds the options and drives the frames. The constructor stores the options before anything
 * else, since the services and resources read them through Options, and then loads the settings.
 * RunFrame takes one frame through a fixed order: time, input, services, scenes, component steps,
 * layout, drawing, and last the destruction of what is pending. Run repeats that at the target
 * rate until the quit flag is set.
 */
#include "engine/engine.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/data/resources.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/display.h"
#include "engine/render/rasterizer.h"
#include "engine/render/stage.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double kHeadlessFrameSeconds = 1.0 / 60;
/// After a stall the game goes on from where it was, instead of jumping.
constexpr double kLongestFrameSeconds = 0.1;

EngineOptions g_options;
bool g_quit = false;
int g_frames_per_second = 60;
SteadyClock::time_point g_frame_start;

struct EngineSettings {
  std::vector<std::string> scenes;
  std::vector<std::string> layers;

  void Describe(Fields& fields) {
    fields.Add("scenes", scenes);
    fields.Add("layers", layers);
  }
};

/// Left to itself, glibc takes ever larger blocks from heaps that it does not shrink, one for each
/// thread. Pixels and samples come and go in large blocks, on many threads; the rest is small, and
/// a few heaps shared by all threads hold it in less memory than one for each.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  // 262144 bytes. Blocks from this size on get a mapping of their own, which goes back to the
  // system when freed. Setting the threshold also stops glibc from raising it by itself.
  constexpr int kLargeBytes = 256 << 10;
  constexpr int kHeaps = 2;
  ::mallopt(M_MMAP_THRESHOLD, kLargeBytes);
  ::mallopt(M_ARENA_MAX, kHeaps);
#endif
}

// A headless frame always advances by the same step, however long it really took, so that runs can
// be repeated.
void AdvanceClock() {
  if (g_options.headless) {
    if (g_options.settle) Services::Settle(kHeadlessFrameSeconds);
    Clock::Advance(kHeadlessFrameSeconds, kHeadlessFrameSeconds);
    return;
  }
  const auto now = SteadyClock::now();
  const double passed =
      std::chrono::duration<double>(now - std::exchange(g_frame_start, now)).count();
  // After a stall of 2 s the first value is 0.1 and the second still 2.
  Clock::Advance(std::min(passed, kLongestFrameSeconds), passed);
}

void TakeInput() {
  if (!g_options.headless) Use<Display>().PostEvents();
  Input::BeginFrame();
  for (const InputEvent& event : Input::Events()) {
    if (event.kind == InputEvent::Kind::FocusGained) Use<Lifecycle>().ReportFocus(true);
    if (event.kind == InputEvent::Kind::FocusLost) Use<Lifecycle>().ReportFocus(false);
  }
}

// The layout comes first, so that newcomers find their places worked out in their first frame.
// Without newcomers its cost is saved.
void RunFirstFrames() {
  if (!Use<Lifecycle>().HasNewcomers()) return;
  Layout::Run();
  Use<Lifecycle>().RunFirstFrames();
}

}  // namespace

Engine::Engine(EngineOptions options) {
  g_options = std::move(options);
  g_quit = false;
  ReturnLargeBlocksWhenFreed();
  Random::Seed(g_options.seed);
  try {
    Resources::CheckSettingOverrides();
    auto settings = Resources::Settings<EngineSettings>("engine");
    Scenes::SetBuildOrder(std::move(settings.scenes));
    SortingLayer::SetNames(std::move(settings.layers));
    // Asked for now, so that a failure to set it up is thrown from here and not from the first
    // frame.
    if (!g_options.headless) Use<Rasterizer>();
  } catch (...) {
    // The destructor does not run when the constructor throws, so the services made so far have to
    // go here.
    Services::DestroyAll();
    throw;
  }
  // Taken last, so that the time spent loading is not part of the first frame.
  g_frame_start = SteadyClock::now();
}

// The order matters: components hear of the quit while their scenes still stand, and scenes go
// before the services that they may still use.
Engine::~Engine() {
  Use<Lifecycle>().ReportQuit();
  Scenes::DestroyAll();
  Services::DestroyAll();
}

void Engine::RunFrame() {
  Lifecycle& lifecycle = Use<Lifecycle>();
  Use<Stage>().ReadAhead();
  AdvanceClock();
  TakeInput();
  // After the clock, since services such as the mixer and the preferences go by this frame's time.
  Services::PollAll();
  Scenes::DeliverMessages();
  Scenes::CarryOutRequests();
  RunFirstFrames();
  Physics::ReportContacts();
  Pointer::Dispatch();
  lifecycle.RunFrameSteps();
  Routines::ResumeDue();
  Tweens::Step();
  lifecycle.RunAnimateSteps();
  RunFirstFrames();  // Whatever this frame made is set up before it is first seen.
  // Also needed without newcomers: the steps above may have moved things, and the late steps and
  // the drawing come next.
  Layout::Run();
  lifecycle.RunLateSteps();

  Use<Stage>().Compose();
  if (!g_options.headless || g_options.draw_always)
    Use<Rasterizer>().Draw(Use<Stage>().LastFrame());
  Routines::ResumeAtEndOfFrame();
  if (!g_options.headless) Use<Display>().Present();
  lifecycle.DestroyPending();
}

void Engine::Run() {
  auto next_frame = SteadyClock::now();
  while (!g_quit) {
    RunFrame();
    next_frame += std::chrono::microseconds(1'000'000 / g_frames_per_second);
    // A late frame moves the schedule instead of being made up for. At 60 frames a second each
    // gets 16666 µs; after one of 50 ms the next starts at once, and no burst follows.
    next_frame = std::max(next_frame, SteadyClock::now());
    std::this_thread::sleep_until(next_frame);
  }
}

const EngineOptions& Engine::Options() { return g_options; }
void Engine::SetDataFolder(std::filesystem::path folder) { g_options.data = std::move(folder); }
void Engine::Quit() { g_quit = true; }
bool Engine::QuitRequested() { return g_quit; }

void Engine::SetTargetFrameRate(int frames_per_second) {
  // At least 1, because Run divides by it.
  g_frames_per_second = std::max(1, frames_per_second);
}

void Engine::KeepScreenAwake(bool awake) {
  if (!g_options.headless) Use<Display>().KeepAwake(awake);
}

}  // namespace engine
