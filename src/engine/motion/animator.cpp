/*
 * Moves objects by keyframed tracks and fires timed calls, as a state machine driven by flags,
 * triggers and durations. SetFlag, Trigger and a finished state all go through Enter, which sets
 * the time and the next cue back. OnFirstFrame gathers the objects that the states' tracks name,
 * and OnAnimate then poses them from the current state.
 */
#include "engine/motion/animator.h"

#include "engine/base/clock.h"
#include "engine/ui/image.h"

namespace engine {
namespace {
const ComponentType<Animator> kType;
}

void Animator::Cue::Describe(Fields& fields) {
  fields.Add("at", at);
  fields.Add("call", call);
}

void Animator::State::Describe(Fields& fields) {
  fields.Add("trigger", trigger);
  fields.Add("flag", flag);
  fields.Add("is", is);
  fields.Add("duration", duration);
  fields.Add("next", next);
  fields.Add("tracks", tracks);
  fields.Add("events", events);
}

void Animator::Describe(Fields& fields) {
  fields.Add("state", _state);
  fields.Add("states", _states);
}

// Unknown state names are refused here, before OnAnimate looks one up with `at`. An empty name
// passes and stands for none.
void Animator::OnFieldsRead() {
  const auto check = [this](const std::string& name) {
    if (name.empty() || _states.contains(name)) return;
    throw DataError(fmt::format("[{}] has no state \"{}\"", Label(), name));
  };
  check(_state);
  for (const auto& [name, state] : _states) {
    check(state.next);
    for (const auto& [path, track] : state.tracks) ResolvePath(Object(), path);
  }
}

void Animator::SetFlag(const std::string& flag, bool value) {
  if (std::exchange(_flags[flag], value) == value) return;
  for (const auto& [name, state] : _states) {
    if (state.flag == flag && state.is == value) Enter(name);
  }
}

void Animator::Trigger(const std::string& trigger) {
  for (const auto& [name, state] : _states) {
    if (state.trigger == trigger) Enter(name);
  }
}

void Animator::Enter(const std::string& state) {
  _state = state;
  _time = 0;
  _next_cue = 0;
}

void Animator::OnFirstFrame() {
  for (const auto& [name, state] : _states) {
    for (const auto& [path, track] : state.tracks)
      _posed.try_emplace(path, ResolvePath(Object(), path));
  }
}

void Animator::OnAnimate() {
  if (_state.empty()) return;
  const State& state = _states.at(_state);
  _time += Clock::Delta();
  for (auto& [path, posed] : _posed) {
    const auto track = state.tracks.find(path);
    if (track == state.tracks.end()) {
      posed.Apply({});
      continue;
    }
    posed.Apply(track->second.At(_time));
    if (posed.Object() && !track->second.sprite.keys.empty()) {
      posed.Object()->Get<Image>()->sprite = track->second.sprite.At(_time);
    }
  }
  // An event may start another state, which sets the time back.
  while (_time > 0 && _next_cue < state.events.size() && state.events[_next_cue].at <= _time) {
    // The index moves on before the call, since the call may enter another state and set it to 0.
    state.events[_next_cue++].call.Call("null");
  }
  // With a duration of 0.5 and a time of 0.52 the next state starts at 0, not at 0.02. If an event
  // has just entered another state, the time is 0 and `next` is not followed.
  if (_time > 0 && _time >= state.duration && !state.next.empty()) Enter(state.next);
}

}  // namespace engine
