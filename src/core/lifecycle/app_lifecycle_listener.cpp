#include "core/lifecycle/app_lifecycle_listener.h"

#include "engine/scene/scenes.h"

namespace KivoCore {
using namespace engine;
namespace {

const ComponentType<AppLifecycleListener> kType;

constexpr float kResumeDelaySeconds = 0.1f;

bool IgnoresEvents() {
  return AppLifecycleListener::broadcasts.is_suspended() || Scenes::Active().Name() == "Start";
}

}  // namespace

AppLifecycleListener::Broadcasts AppLifecycleListener::broadcasts;

void AppLifecycleListener::OnCreate() {
  if (!ClaimInstance(Instance, *this)) return;
  NativeEventsReceiver::OnReachabilityChangedAction.Subscribe(
      *this, &AppLifecycleListener::OnReachabilityChanged);
}

void AppLifecycleListener::OnFirstFrame() { Start(StartWhenReady()); }

Routine AppLifecycleListener::StartWhenReady() {
  co_await Until(broadcasts.can_start);
  Broadcast(broadcasts.start);
}

void AppLifecycleListener::OnReachabilityChanged(NativeEventsReceiver::NetworkStatus status) {
  using enum NativeEventsReceiver::NetworkStatus;
  if (status == ReachableViaWWAN || status == ReachableViaWiFi) OnGameResume();
}

void AppLifecycleListener::OnGameResume() {
  if (IgnoresEvents()) return;
  _isAboutToCallOnGameResume = true;
  _pendingResume.Stop();
  _pendingResume = Utils::SetTimer(*this, kResumeDelaySeconds, [this] { OnGameResumeImplement(); });
}

void AppLifecycleListener::OnGameResumeImplement() {
  _isAboutToCallOnGameResume = false;
  Broadcast(broadcasts.resume);
}

void AppLifecycleListener::OnGamePause() {
  if (!IgnoresEvents()) Broadcast(broadcasts.pause);
}

void AppLifecycleListener::Broadcast(const std::vector<Action>& calls) const {
  for (const Action& call : calls) Guarded(*this, call);
}

}  // namespace KivoCore
