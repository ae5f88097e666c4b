#pragma once

#include "library/description/user_action.h"

/// Notes in a shared file which game the library sent the user to, and reports a conversion when a
/// note left by another app leads to this one, or to a bundle that is now complete.
namespace KivoCore::Library::LibraryTrackingManager {

inline constexpr const char* CONVERSION_TRACKING_FILE_NAME = "KivoCore_Library_ConversionTracking";

void RegisterCTA(const UserActionModel& userActionModel);
/// Once the library's data is ready.
void OnGameStart();
/// Also drops the notes that have expired.
void OnGameResume();
int64_t GetConversionPeriod(UserActionType type);

}  // namespace KivoCore::Library::LibraryTrackingManager
