#pragma once

#include <functional>
#include <vector>

#include "core/lifecycle/native_events_receiver.h"
#include "core/utils/timers.h"

namespace KivoCore {

/// Turns changes of focus and of the network's reach into the managers' resume and pause calls.
class AppLifecycleListener : public engine::Component {
 public:
  /// Who is called, each list in its order.
  struct Broadcasts {
    /// While it holds, resumes and pauses are ignored.
    std::function<bool()> is_suspended = [] { return false; };
    /// `start` is called once, as soon as this holds.
    std::function<bool()> can_start = [] { return true; };
    std::vector<Action> start, resume, pause;
  };

  static inline engine::Ref<AppLifecycleListener> Instance;
  /// Set by the app, which knows the managers.
  static Broadcasts broadcasts;

  /// From an accepted resume until its broadcast.
  static bool IsAboutToCallOnGameResume() { return _isAboutToCallOnGameResume; }
  static bool IsApplicationQuitting() { return _isApplicationQuitting; }

  /// A burst of calls gives one broadcast, shortly after the last.
  void OnGameResume();
  void OnGamePause();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAppFocus(bool focused) override { focused ? OnGameResume() : OnGamePause(); }
  void OnAppQuit() override { _isApplicationQuitting = true; }
  void OnReachabilityChanged(NativeEventsReceiver::NetworkStatus status);
  void OnGameResumeImplement();
  engine::Routine StartWhenReady();
  void Broadcast(const std::vector<Action>& calls) const;

  static inline bool _isAboutToCallOnGameResume = false;
  static inline bool _isApplicationQuitting = false;
  engine::RoutineHandle _pendingResume;
};

}  // namespace KivoCore
