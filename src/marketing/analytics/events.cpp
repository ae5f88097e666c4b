/*
 * Turns the entries of the two batches into the JSON objects that the manager puts in the batch's
 * array, with the enums written as names.
 */
#include "marketing/analytics/events.h"

#include "engine/data/json.h"

namespace KivoCore::Analytics {
using namespace engine;

Json CreativeEventInfo::GetDataForAnalytics() const {
  Json data{{"kivocore_version", item.inKivocoreVersion},
            {"creative_id", item.creativeId},
            {"creative_timestamp", item.creativeTimestamp},
            {"scene_name", item.sceneName},
            {"referrer_game_id", item.inGameId}};
  // With no extra data the key is absent, not empty.
  if (!item.extraData.empty()) data["extra_data"] = item.extraData;
  data["creative_event_name"] = EnumName(creativeEventType);
  return data;
}

Json LibraryEventInfo::GetDataForAnalytics() const {
  // The item stores its types as numbers, so the action is rebuilt from it to get enums that have
  // names. `referrer_game_id` is the app in which the item was recorded.
  const Library::UserActionModel action = item.Action();
  return {{"kivocore_version", item.inKivocoreVersion},
          {"library_type", EnumName(action.libraryType)},
          {"library_publish_timestamp", item.libraryPublishTimestamp},
          {"section_id", action.sectionId},
          {"referrer_game_id", item.inGameId},
          {"target_game_id", action.targetGameId},
          {"type", EnumName(action.userActionType)},
          {"source", item.source},
          {"library_event_name", EnumName(libraryEventType)}};
}

}  // namespace KivoCore::Analytics
