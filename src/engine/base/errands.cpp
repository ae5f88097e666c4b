/*
 * Moves errands from `_waiting` through the worker thread to `_finished`, from where `Poll`
 * answers them on its caller's thread. One mutex guards both queues, and is let go while work or
 * answers run.
 */
#include "engine/base/errands.h"

#include <utility>

#include "engine/base/log.h"

namespace engine {

void Errands::Add(std::function<void()> work, Answer answer) {
  const std::lock_guard lock(_mutex);
  _waiting.push_back({.work = std::move(work), .answer = std::move(answer)});
  _added.notify_one();
}

void Errands::Run(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // After a stop request the wait still gives true while errands are left, so the queue is emptied
  // before the thread ends.
  while (_added.wait(lock, stop, [&] { return !_waiting.empty(); })) {
    // Stays valid while unlocked: `push_back` on a deque moves no elements, and only this thread
    // pops.
    Errand& errand = _waiting.front();
    lock.unlock();
    try {
      errand.work();
    } catch (const std::exception& error) {
      errand.failure = error.what();
    }
    lock.lock();
    _finished.push_back(std::move(errand));
    _waiting.pop_front();
  }
}

void Errands::Poll() {
  std::unique_lock lock(_mutex);
  // Taken out whole, so an answer may call `Add` without blocking on the mutex.
  const std::deque<Errand> finished = std::exchange(_finished, {});
  lock.unlock();
  for (const Errand& errand : finished) {
    try {
      errand.answer(errand.failure);
    } catch (...) {
      Log::Caught("an errand's answer");
    }
  }
}

bool Errands::Busy() const {
  const std::lock_guard lock(_mutex);
  return !_waiting.empty();
}

}  // namespace engine
