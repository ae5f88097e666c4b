// The part of `AnalyticsManager` that follows the scenes and keeps the alive beat.

#include "marketing/analytics/analytics_manager.h"

#include "cloud/account/user.h"
#include "core/settings/settings_manager.h"
#include "core/utils/system_log.h"
#include "engine/base/clock.h"
#include "library/data/library_data_manager.h"
#include "library/scene/library_manager.h"
#include "marketing/analytics/scene_name_extension_methods.h"

namespace KivoCore::Analytics {
using namespace engine;
using namespace SceneNameExtensionMethods;
namespace {

const ComponentType<AnalyticsManager> kType;

std::optional<SceneName> MappedRole(const std::string& gameSceneName) {
  return SettingsManager::instance->ExtraSettings().sceneMap.GetSceneName(gameSceneName);
}

/// The framework's own scenes are named for their roles.
std::optional<SceneName> RoleOf(const std::string& gameSceneName) {
  // These names are tried before the scene map, so a map entry for a scene with one of these three
  // names is not consulted.
  for (const SceneName role :
       {SceneName::Library, SceneName::ForParents, SceneName::CompanySplash}) {
    if (gameSceneName == EnumName(role)) return role;
  }
  return MappedRole(gameSceneName);
}

}  // namespace

void AnalyticsManager::OnCreate() {
  // An object that fails to claim the instance leaves before subscribing, so it doesn't hear the
  // scene loads.
  if (!ClaimInstance(Instance, *this)) return;
  Current = this;
  Scenes::OnLoaded().Subscribe(*this, &AnalyticsManager::OnSceneLoaded);
  Scenes::OnUnloaded().Subscribe(*this, &AnalyticsManager::OnSceneUnloded);
}

void AnalyticsManager::OnFirstFrame() { Start(ReportAlive()); }

// Each pass waits for the alive interval and then sends one event. With the defaults, a gap of 300
// s gives an alive event. If the app was away for 2400 s, the wait ends late, the gap exceeds
// 1800, and a new session starts instead. The intervals are read at each check, so a value from
// the server also applies to a wait in progress.
Routine AnalyticsManager::ReportAlive() {
  co_await Until([] { return Library::LibraryDataManager::Instance->IsReady(); });
  co_await Until(KivoCloud::User::CanUseCloud);
  SendSessionStartEvent();
  while (true) {
    // Real time goes on in the background, and the frames' time doesn't.
    const double lastSentTime = Clock::RealTime(), playedBefore = Clock::Time();
    const auto gap = [lastSentTime] { return Clock::RealTime() - lastSentTime; };
    co_await Until([&] { return gap() >= _aliveInterval; });
    if (gap() >= _newSessionInterval) {
      SendSessionStartEvent();
    } else {
      SendAliveEvent(static_cast<float>(Clock::Time() - playedBefore));
    }
  }
}

int64_t AnalyticsManager::GetTimeNow() { return static_cast<int64_t>(Clock::UnixTime() * 1000); }

bool AnalyticsManager::CanCurrentSceneHaveCreative() const {
  return CanHaveCreative(_currentSceneName);
}

void AnalyticsManager::OnGameResume() {
  // Taking the time and zeroing it makes a second resume without a pause do nothing.
  const int64_t pausedAt = std::exchange(_timeOfLastGamePause, 0);
  if (pausedAt == 0) return;
  // Only the part of the pause that falls in the current scene counts. With a pause at 1000, a
  // scene change at 4000 and a resume at 9000, 5000 is added and not 8000. Several pauses in one
  // scene add up.
  _timeToSubstractFromSceneDuration += GetTimeNow() - std::max(pausedAt, _timeOnSceneChange);
}

void AnalyticsManager::OnSceneLoaded(Scene& scene, Scenes::Mode mode) {
  // This comes first so that events sent below carry the new count, and their answers still match
  // this scene.
  ++_sceneLoadedCounter;
  const std::optional<SceneName> role = RoleOf(scene.Name());
  const Library::LibraryType libraryType = Library::LibraryManager::CurrentLibraryType();
  if (role == SceneName::Library && libraryType != Library::LibraryType::Regular) {
    Utils::SystemLogError("No case found for LibraryType[" + EnumName(libraryType) + "]");
  }
  // Without this, a Home opened first would report the milliseconds since 1970 as the previous
  // scene's duration.
  if (role == SceneName::Home && _timeOnSceneChange == 0) {
    _timeOnSceneChange = GetTimeNow();
    _timeToSubstractFromSceneDuration = 0;
  }

  // The splash becomes the current scene without an event, and the previous scene stays as it was.
  if (role == SceneName::CompanySplash) {
    _currentSceneName = *role;
  } else if (role) {
    // Coming back from the library or the parents' scene is sent as log-only. This must be worked
    // out before the send, which replaces `_currentSceneName`.
    const bool isReturn = IsCoreScene(_currentSceneName) && !IsCoreScene(*role);
    SendSceneOpenEventIfNeeded(*role, scene.Name(), isReturn);
  }
  // Set after the send, because the event names the old game scene as its source.
  _currentGameSceneName = scene.Name();
  _lastLoadSceneMode = mode;
  if (std::exchange(ForceSendEventToFetchCreativesOnNextSceneLoad, false)) {
    SendEventToFetchCreatives();
  }
}

void AnalyticsManager::OnSceneUnloded(const std::string& name) {
  if (_lastLoadSceneMode != Scenes::Mode::OnTop || name != _currentGameSceneName) return;
  for (const Ref<Scene>& scene : Scenes::Loaded()) {
    // There is no break, so with several other scenes loaded the last one in the list wins. The
    // role in `_currentSceneName` is not touched.
    if (scene->Name() != name) _currentGameSceneName = scene->Name();
  }
}

void AnalyticsManager::SendSceneOpenEventIfNeeded(const std::string& gameSceneName,
                                                  bool isLogOnly) {
  // Only the map is asked here, so a name that it doesn't hold sends nothing.
  if (const auto role = MappedRole(gameSceneName)) {
    SendSceneOpenEventIfNeeded(*role, gameSceneName, isLogOnly);
  }
}

void AnalyticsManager::SendSceneOpenEventIfNeeded(SceneName sceneName,
                                                  const std::string& gameSceneName,
                                                  bool isLogOnly) {
  if (sceneName == _currentSceneName) return;
  SendSceneOpenEvent(sceneName, gameSceneName, isLogOnly);  // First: its source is the old scene.
  _previousSceneName = std::exchange(_currentSceneName, sceneName);
}

}  // namespace KivoCore::Analytics
