/*
 * Turns a queue of posted events into the state of one pointer and the keys for each frame. Post
 * fills the queue, and BeginFrame moves events from it into the frame's list and derives the
 * pointer's state from them. What the queries return holds until the next BeginFrame, except that
 * TakeKey removes events from the list.
 */
#include "engine/input.h"

#include <algorithm>
#include <deque>

#include "engine/base/service.h"

namespace engine::Input {
namespace {

using Kind = InputEvent::Kind;

struct State : Service {
  std::deque<InputEvent> queue;
  std::vector<InputEvent> events;
  Vec2 position{0};
  bool held = false, went_down = false, went_up = false;
  // Only kept here for others to ask: BeginFrame does not look at it.
  bool multi_touch = false;
};

}  // namespace

bool PointerWentDown() { return Use<State>().went_down; }
bool PointerHeld() { return Use<State>().held; }
bool PointerWentUp() { return Use<State>().went_up; }
Vec2 PointerPosition() { return Use<State>().position; }
const std::vector<InputEvent>& Events() { return Use<State>().events; }
void SetMultiTouch(bool enabled) { Use<State>().multi_touch = enabled; }
bool MultiTouch() { return Use<State>().multi_touch; }
void Post(InputEvent event) { Use<State>().queue.push_back(std::move(event)); }

bool KeyWentDown(Key key) {
  return std::ranges::any_of(Events(), [&](const InputEvent& event) {
    return event.kind == Kind::Key && event.key == key;
  });
}

// Erases from the very list that Events returns, so it must not be called while walking through
// that.
bool TakeKey(Key key) {
  return std::erase_if(Use<State>().events, [&](const InputEvent& event) {
           return event.kind == Kind::Key && event.key == key;
         }) > 0;
}

void BeginFrame() {
  State& state = Use<State>();
  state.events.clear();
  const bool was_held = state.held;
  // Stops after the event that changes `held`. Down, Move, Up in the queue give one frame with
  // Down and a second with Move and Up.
  while (!state.queue.empty() && state.held == was_held) {
    const InputEvent& event = state.events.emplace_back(std::move(state.queue.front()));
    state.queue.pop_front();
    if (event.kind == Kind::Down || event.kind == Kind::Move || event.kind == Kind::Up) {
      state.position = event.value;
    }
    if (event.kind == Kind::Down) state.held = true;
    if (event.kind == Kind::Up || event.kind == Kind::FocusLost) state.held = false;
  }
  // `held` changes at most once in a call, so these two are never both true.
  state.went_down = state.held && !was_held;
  state.went_up = was_held && !state.held;
}

}  // namespace engine::Input
