#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/motion/track.h"
#include "engine/scene/bound_event.h"

namespace engine {

/// Plays one of several keyed states on its object and those below it. Flags and triggers choose
/// the state, at once and from any other.
class Animator : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsRead() override;

  /// Starts the state that has this flag and value, when the value is new.
  void SetFlag(const std::string& flag, bool value);
  /// Starts the state that has this trigger.
  void Trigger(const std::string& trigger);
  const std::string& StateName() const { return _state; }

 private:
  struct Cue {
    void Describe(Fields& fields);
    float at = 0;
    Binding call;
  };
  struct State {
    void Describe(Fields& fields);
    std::string trigger, flag;
    bool is = true;
    float duration = 0;
    /// The state that follows, which may be this one; without one the last pose holds.
    std::string next;
    /// By the path of the object.
    std::map<std::string, Track> tracks;
    std::vector<Cue> events;
  };

  void OnFirstFrame() override;
  void OnAnimate() override;
  void Enter(const std::string& state);

  std::map<std::string, State> _states;
  std::string _state;
  std::map<std::string, Posed> _posed;
  std::map<std::string, bool> _flags;
  float _time = 0;
  size_t _next_cue = 0;
};

}  // namespace engine
