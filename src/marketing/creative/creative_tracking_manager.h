#pragma once

#include "marketing/creative/creative_model.h"

/// Notes in a shared file where a creative sent the user, and reports a conversion when a note left
/// by another app leads to this one, or to a bundle that is now complete.
namespace KivoCore::Creative::CreativeTrackingManager {

inline constexpr const char* CONVERSION_TRACKING_FILE_NAME = "KivoCore_Creative_ConversionTracking";

void RegisterCTA(const CreativeModel& model, std::vector<int> extraParams);
/// Once the library's data is ready.
void OnGameStart();
/// Also drops the notes that have expired.
void OnGameResume();
int64_t GetConversionPeriod(CreativeType type);

}  // namespace KivoCore::Creative::CreativeTrackingManager
