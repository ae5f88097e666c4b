#pragma once

#include <cstdint>
#include <string>

#include "library/description/user_action.h"

namespace KivoCore::Library {

struct LibraryTrackingInfo {
  /// One recorded action. Its enumerations are numbers, as in the file.
  struct Item {
    void Describe(engine::Fields& fields) {
      fields.Add("uniqueId", uniqueId);
      fields.Add("inKivocoreVersion", inKivocoreVersion);
      fields.Add("inGameId", inGameId);
      fields.Add("sectionId", sectionId);
      fields.Add("targetGameId", targetGameId);
      fields.Add("libraryPublishTimestamp", libraryPublishTimestamp);
      fields.Add("libraryType", libraryType);
      fields.Add("timeOfCTA", timeOfCTA);
      fields.Add("userActionType", userActionType);
      fields.Add("source", source);
    }
    UserActionModel Action() const {
      return {static_cast<UserActionType>(userActionType), sectionId, targetGameId,
              static_cast<LibraryType>(libraryType)};
    }

    std::string uniqueId;
    int inKivocoreVersion = 0;
    /// The app in which the action was taken.
    int inGameId = 0;
    int sectionId = 0;
    int targetGameId = 0;
    int64_t libraryPublishTimestamp = 0;
    int libraryType = 0;
    int64_t timeOfCTA = 0;  // seconds since 1970
    int userActionType = 0;
    /// The `SceneName` from which the library was entered.
    std::string source;
  };
};

}  // namespace KivoCore::Library
