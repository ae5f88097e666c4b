#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/scene/scenes.h"
#include "marketing/analytics/analytics_response.h"
#include "marketing/analytics/events.h"

namespace KivoCore::Creative {
class CreativeModel;
}

namespace KivoCore::Analytics {

/// Tells the maker's server what the player does. An event is one request, with no queue and no
/// retry, and none leaves while the server's switch is off.
class AnalyticsManager : public engine::Component, public Library::LibraryAnalytics {
 public:
  using OnAnswer = std::function<void(const AnalyticsResponse&)>;

  // In seconds. The server may set others, down to the minimums.
  static constexpr float DEFAULT_ALIVE_INVERTAL = 300, DEFAULT_NEW_SESSION_INTERVAL = 1800;
  static constexpr float MINIMUM_ALIVE_INVERTAL = 60, MINIMUM_NEW_SESSION_INTERVAL = 600;
  static constexpr const char* EDITOR_LOG_ANALYTICS_EVENTS_KEY =
      "KivoCore_Editor_LogAnalyticsEvents";

  static inline engine::Ref<AnalyticsManager> Instance;

  SceneName CurrentSceneName() const override { return _currentSceneName; }
  SceneName PreviousSceneName() const override { return _previousSceneName; }
  bool CanCurrentSceneHaveCreative() const;
  /// Milliseconds since 1970.
  static int64_t GetTimeNow();

  /// The time between the two is left out of the scene's duration.
  void OnGamePause() { _timeOfLastGamePause = GetTimeNow(); }
  void OnGameResume();

  /// For a scene that is shown again without being loaded.
  void SendSceneOpenEventIfNeeded(const std::string& gameSceneName, bool isLogOnly) override;
  void SendSceneOpenEventIfNeeded(SceneName sceneName, const std::string& gameSceneName,
                                  bool isLogOnly);

  /// `values` is an object, or null for none.
  void SendEvent(EventType eventType, engine::Json values, OnAnswer onFinish = {});
  /// Adds the scene and the window from which the event comes.
  void SendEventWithSource(EventType eventType, engine::Json values, OnAnswer onFinish = {});
  void SendSessionStartEvent();
  void SendAliveEvent(float duration);
  void SendRateAppEvent() override;
  void SendWindowOpenEvent(const std::string& windowName);
  void SendSignupNewsletterEvent();
  void SendEventToFetchCreatives();

  // A batch leaves as one event, a frame after its last addition.
  void AddCreativeEventToBatch(CreativeEventType type, const Creative::CreativeModel& model);
  void AddCreativeEventToBatch(CreativeEventType type,
                               const Creative::CreativeTrackingInfo::Item& item);
  void AddLibraryEventToBatch(Library::LibraryEventType type,
                              const Library::UserActionModel& action) override;
  void AddLibraryEventToBatch(Library::LibraryEventType type,
                              const Library::LibraryTrackingInfo::Item& item) override;
  /// At once. An empty batch is an error.
  void SendCurrentCreativeEventsBatch();
  void SendCurrentLibraryEventsBatch();

  bool ForceSendEventToFetchCreativesOnNextSceneLoad = false;

 private:
  template <class Info>
  struct Batch {
    EventType eventType;
    const char* key;
    /// How the log speaks of it.
    const char* listName;
    std::vector<Info> eventsToSend;
    engine::RoutineHandle sendRoutine;
  };

  void OnCreate() override;
  void OnFirstFrame() override;
  engine::Routine ReportAlive();
  void OnSceneLoaded(engine::Scene& scene, engine::Scenes::Mode mode);
  void OnSceneUnloded(const std::string& name);

  void SendSceneOpenEvent(SceneName sceneName, const std::string& gameSceneName, bool isLogOnly);
  static void AddValuesForCreative(engine::Json& values);
  template <class Info>
  void AddToBatch(Batch<Info>& batch, Info info);
  template <class Info>
  void SendBatch(Batch<Info>& batch);
  void OnResponse(EventType eventType, const AnalyticsResponse& response, int sceneLoadedCounter);

  SceneName _currentSceneName = SceneName::None, _previousSceneName = SceneName::None;
  std::string _currentGameSceneName;
  engine::Scenes::Mode _lastLoadSceneMode = engine::Scenes::Mode::Replace;
  /// An answer's creatives are for the scene that asked: any load since then cancels them.
  int _sceneLoadedCounter = 0;

  std::set<EventType> _dontSendEventsToTypes;
  float _aliveInterval = DEFAULT_ALIVE_INVERTAL;
  float _newSessionInterval = DEFAULT_NEW_SESSION_INTERVAL;
  Batch<CreativeEventInfo> _creativeEvents{EventType::Creative, "multiple_creative_info",
                                           "_creativeEventsToSend"};
  Batch<LibraryEventInfo> _libraryEvents{EventType::Library, "multiple_library_info",
                                         "_libraryEventsToSend"};

  // In milliseconds. The pause's time is 0 while the app is not away.
  int64_t _timeOnSceneChange = 0, _timeOfLastGamePause = 0, _timeToSubstractFromSceneDuration = 0;
};

}  // namespace KivoCore::Analytics
