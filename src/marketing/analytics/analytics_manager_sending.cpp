// The part of `AnalyticsManager` that sends the events and hears their answers.

#include <regex>

#include "cloud/client/kivo_cloud_manager.h"
#include "core/settings/settings_manager.h"
#include "core/utils/loading.h"
#include "core/utils/platform.h"
#include "engine/data/json.h"
#include "library/data/library_data_manager.h"
#include "marketing/analytics/analytics_manager.h"
#include "marketing/analytics/scene_name_extension_methods.h"
#include "marketing/creative/creative_manager.h"
#include "marketing/creative/creative_model.h"
#include "shell/home/scene_buttons_canvas.h"
#include "shell/windows/window_manager.h"

namespace KivoCore::Analytics {
using namespace engine;
using KivoCloud::KivoCloudManager;
using Library::LibraryDataManager;
namespace {

constexpr const char* kOperation = "analytics_event";
constexpr float kButtonsCheckSeconds = 0.1f, kButtonsWaitSeconds = 3;

bool LogsEvents() {
  return Utils::IsEditor() && Prefs::GetInt(AnalyticsManager::EDITOR_LOG_ANALYTICS_EVENTS_KEY) == 1;
}

void LogAnswer(const std::string& eventName, const AnalyticsResponse& response) {
  if (LogsEvents()) {
    (response.IsResultOk() ? Utils::SystemLog : Utils::SystemLogError)(
        fmt::format("Response {} [{}]: message[{}]", kOperation, eventName, response.message));
  }
  // Failures are logged in the editor even when the logging of events is turned off.
  if (Utils::IsEditor() && !response.IsResultOk()) {
    Utils::SystemLogError(
        fmt::format("Analytics event error! eventType[{}] error[{}]", eventName, response.error));
  }
}

}  // namespace

// When the server's switch is off or the type has been refused, `onFinish` runs before this method
// returns, with the answer for an unsent event. Otherwise it runs when the answer arrives, so
// callers must cope with both.
void AnalyticsManager::SendEvent(EventType eventType, Json values, OnAnswer onFinish) {
  if (!onFinish) onFinish = [](const AnalyticsResponse&) {};
  if (!LibraryDataManager::Instance->ShouldSendAnalyticsEvents() ||
      _dontSendEventsToTypes.contains(eventType)) {
    return onFinish({});
  }
  values["event_name"] = EnumName(eventType);
  Json data{{"analytics_data", std::move(values)}};
  if (LogsEvents()) {
    Utils::SystemLog(
        fmt::format("Sending {} [{}]\n{}", kOperation, EnumName(eventType), WireText(data)));
  }
  // The scene count is taken at sending time, for `OnResponse` to compare with the count at the
  // answer. The manager may be gone by then, so it is tested first, while `onFinish` runs either
  // way.
  const auto onResponse = [self = Ref(this), eventType, onFinish,
                           counter = _sceneLoadedCounter](const std::string& text) {
    const AnalyticsResponse response(text);
    LogAnswer(EnumName(eventType), response);
    if (self) self->OnResponse(eventType, response, counter);
    onFinish(response);
  };
  KivoCloudManager::Instance->SendOperation(kOperation, std::move(data), onResponse, std::nullopt,
                                            true, true, /*shouldLog=*/false);
}

void AnalyticsManager::OnResponse(EventType eventType, const AnalyticsResponse& response,
                                  int sceneLoadedCounter) {
  // This stands before the result check because the flag is only set on failed answers. Nothing
  // here takes a type out of the set again, so it stays refused for as long as this manager lives.
  if (response.isBadVersion) _dontSendEventsToTypes.insert(eventType);
  if (!response.IsResultOk()) return;

  // A missing override is 0 and fails both minimums, so the interval in use stays. For an alive
  // event, 45 is ignored and 120 is taken.
  const float interval = response.intervalOverride;
  if (eventType == EventType::SessionStart && interval >= MINIMUM_NEW_SESSION_INTERVAL) {
    _newSessionInterval = interval;
  }
  if (eventType == EventType::Alive && interval >= MINIMUM_ALIVE_INVERTAL) {
    _aliveInterval = interval;
  }

  // An event sent at count 4 whose answer comes at count 5 shows nothing, though its interval has
  // already been applied above. The check is repeated in `show`, since another scene may load
  // while the buttons are awaited.
  const auto isSameVisit = [=, this] { return _sceneLoadedCounter == sceneLoadedCounter; };
  if (!CanCurrentSceneHaveCreative() || !isSameVisit()) return;
  if (LibraryDataManager::Instance->IsGameInReview()) return;
  // The lambda owns a copy of the answer, because `response` is gone by the time the wait ends. It
  // is mutable because showing the creatives parses them into that copy.
  const auto show = [isSameVisit, answer = response]() mutable {
    if (isSameVisit()) answer.ExecuteCreativeIfAny();
  };
  Utils::ExecuteOnCondition(*this, SceneButtonsCanvasBase::IsReady, show, kButtonsCheckSeconds,
                            kButtonsWaitSeconds);
}

// The source is read at the time of sending. A game scene that isn't known yet goes as null, while
// `source_window` is left out when no window is active.
void AnalyticsManager::SendEventWithSource(EventType eventType, Json values, OnAnswer onFinish) {
  values["source_scene"] = EnumName(_currentSceneName);
  values["source_game_scene"] =
      _currentGameSceneName.empty() ? Json() : Json(_currentGameSceneName);
  if (const Window* window = WindowManager::instance->GetActiveWindow().As<Window>().Get()) {
    // The type's name goes with dots, so `A::B` is sent as `A.B`.
    values["source_window"] =
        std::regex_replace(FullTypeName(typeid(*window)), std::regex("::"), ".");
  }
  SendEvent(eventType, std::move(values), std::move(onFinish));
}

void AnalyticsManager::SendSceneOpenEvent(SceneName sceneName, const std::string& gameSceneName,
                                          bool isLogOnly) {
  Json values{{"scene_name", EnumName(sceneName)}, {"game_scene_name", gameSceneName}};
  const int64_t now = GetTimeNow();
  // Both exchanges also start the count for the new scene. With a change at 10000, 20000 spent in
  // pauses and now at 70000, the duration is 40000.
  const int64_t duration = now - std::exchange(_timeOnSceneChange, now) -
                           std::exchange(_timeToSubstractFromSceneDuration, 0);
  // A difference of zero or less is left out, which is also the case for a Home that has just
  // started the clock.
  if (duration > 0) values["previous_scene_duration"] = duration;
  if (isLogOnly) values["is_log_only"] = "1";
  // This asks about the scene being opened, since `_currentSceneName` is still the old one here.
  if (SceneNameExtensionMethods::CanHaveCreative(sceneName)) AddValuesForCreative(values);
  SendEventWithSource(EventType::SceneOpen, std::move(values));
}

// It borrows the scene-open type but skips `SendSceneOpenEvent`, so the duration count goes on
// undisturbed and no source is added. If the server refuses scene-open events, this one stops too.
void AnalyticsManager::SendEventToFetchCreatives() {
  Json values{{"is_event_for_creative_fetching_only", "1"},
              {"scene_name_for_creative_fetching_only", EnumName(_currentSceneName)}};
  AddValuesForCreative(values);
  SendEvent(EventType::SceneOpen, std::move(values));
}

void AnalyticsManager::AddValuesForCreative(Json& values) {
  values["can_have_creative"] = "1";
  values["local_info"] = Creative::CreativeManager::Instance->GetLocalInfoForAnalytics();
}

void AnalyticsManager::SendSessionStartEvent() { SendEvent(EventType::SessionStart, {}); }

void AnalyticsManager::SendAliveEvent(float duration) {
  SendEvent(EventType::Alive, {{"duration", duration}});
}

void AnalyticsManager::SendRateAppEvent() { SendEventWithSource(EventType::RateApp, {}); }

void AnalyticsManager::SendWindowOpenEvent(const std::string& windowName) {
  SendEventWithSource(EventType::WindowOpen, {{"window_name", windowName}});
}

void AnalyticsManager::SendSignupNewsletterEvent() {
  SendEventWithSource(EventType::SignupNewsletter, {});
}

// Each addition puts off the pending send by a frame, so items added in frames 1 and 2 leave
// together in frame 3. The batch is held by reference, which works because both batches are
// members of the manager.
template <class Info>
void AnalyticsManager::AddToBatch(Batch<Info>& batch, Info info) {
  batch.eventsToSend.push_back(std::move(info));
  batch.sendRoutine.Stop();
  batch.sendRoutine = Utils::ExecuteNextFrame(*this, [this, &batch] { SendBatch(batch); });
}

template <class Info>
void AnalyticsManager::SendBatch(Batch<Info>& batch) {
  batch.sendRoutine.Stop();  // A send on demand takes the pending one's place.
  if (batch.eventsToSend.empty()) {
    return Utils::SystemLogError(fmt::format("{}.Count == 0", batch.listName));
  }
  Json values;
  // The list is emptied before anything is sent, so a later addition starts a new batch. The loop
  // runs over the list that was taken out.
  for (const Info& event : std::exchange(batch.eventsToSend, {})) {
    values[batch.key].push_back(event.GetDataForAnalytics());
  }
  // The source scene and window are those at the moment of sending, not those at each addition.
  SendEventWithSource(batch.eventType, std::move(values));
}

void AnalyticsManager::SendCurrentCreativeEventsBatch() { SendBatch(_creativeEvents); }

void AnalyticsManager::SendCurrentLibraryEventsBatch() { SendBatch(_libraryEvents); }

// The model is turned into a tracking item at once, so the batch doesn't depend on later changes
// to the model.
void AnalyticsManager::AddCreativeEventToBatch(CreativeEventType type,
                                               const Creative::CreativeModel& model) {
  AddCreativeEventToBatch(type, model.AsTrackingItem());
}

void AnalyticsManager::AddCreativeEventToBatch(CreativeEventType type,
                                               const Creative::CreativeTrackingInfo::Item& item) {
  AddToBatch(_creativeEvents, {type, item});
}

// The item is sent as it came, so a conversion noted by another app keeps that app's game id and
// version.
void AnalyticsManager::AddLibraryEventToBatch(Library::LibraryEventType type,
                                              const Library::LibraryTrackingInfo::Item& item) {
  AddToBatch(_libraryEvents, {type, item});
}

void AnalyticsManager::AddLibraryEventToBatch(Library::LibraryEventType type,
                                              const Library::UserActionModel& action) {
  // Inside the library the source is the scene the player came from: after Home and then Library
  // it is `Home`. Elsewhere it is the current scene.
  const bool inLibrary = SceneNameExtensionMethods::IsLibraryScene(_currentSceneName);
  AddLibraryEventToBatch(type,
                         Library::LibraryTrackingInfo::Item{
                             .inKivocoreVersion = KivoCloudManager::KIVOCORE_VERSION,
                             .inGameId = SettingsManager::instance->MainSettings().gameId,
                             .sectionId = action.sectionId,
                             .targetGameId = action.targetGameId,
                             .libraryPublishTimestamp = Library::CurrentLibrary().publishTimestamp,
                             .libraryType = static_cast<int>(action.libraryType),
                             .userActionType = static_cast<int>(action.userActionType),
                             .source = EnumName(inLibrary ? _previousSceneName : _currentSceneName),
                         });
}

}  // namespace KivoCore::Analytics
