/*
 * Reads the library's fields from a server reply as it is constructed, and logs the outcome as a
 * message or as an error.
 */
#include "library/data/library_response.h"

#include "core/utils/system_log.h"
#include "engine/base/names.h"

namespace KivoCore::Library {

LibraryResponse::LibraryResponse(const std::string& responseText)
    : Response(responseText, typeid(LibraryResponse)) {
  // A failed reply keeps the defaults, so the caller checks `IsResultOk` before it uses the
  // fields.
  if (!IsResultOk()) return;
  isGameInReview = GetStringFromData("is_game_in_review", true) == "1";
  shouldSendAnalyticsEvents = GetStringFromData("should_send_analytics_events", true) == "1";
  libraryJson = GetStringFromData("library_json", true);
  if (libraryJson.empty()) Utils::SystemLogError("libraryJson is null or empty!");
  // The marker comes in place of a description, and must not be parsed as one.
  isAlreadyUpToDate = libraryJson == ALREADY_UP_TO_DATE;
}

void LibraryResponse::Log() const {
  (IsResultOk() ? Utils::SystemLog : Utils::SystemLogError)(
      fmt::format("{}: message[{}] result[{}] isAlreadyUpToDate[{}]", FullTypeName(), message,
                  engine::EnumName(resultType), isAlreadyUpToDate ? "True" : "False"));
}

}  // namespace KivoCore::Library
