#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/service.h"

namespace engine {

/// Does slow work beside the frames, one errand after the other. Those that are left at quit are
/// still done, but not answered.
class Errands : public Service {
 public:
  /// The text of what the work threw; empty when it ran through.
  using Failure = std::optional<std::string>;
  using Answer = std::function<void(const Failure&)>;

  /// `work` runs on another thread, so it must not log or touch a scene. `answer` runs at the start
  /// of a later frame.
  void Add(std::function<void()> work, Answer answer);

  void Poll() override;
  bool Busy() const override;

 private:
  struct Errand {
    std::function<void()> work;
    Answer answer;
    Failure failure;
  };

  void Run(const std::stop_token& stop);

  mutable std::mutex _mutex;
  std::condition_variable_any _added;
  /// The first one stays here while it is worked on.
  std::deque<Errand> _waiting;
  std::deque<Errand> _finished;
  std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace engine
