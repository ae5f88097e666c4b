/*
 * Binds a parsed record to the scene and the moment it arrived. The constructor settles the
 * widget's place once; analytics events and tracking items then draw on the same model, and the
 * time left is counted from its creation.
 */
#include "marketing/creative/creative_model.h"

#include "cloud/client/kivo_cloud_manager.h"
#include "core/settings/settings_manager.h"
#include "core/utils/loading.h"
#include "engine/base/clock.h"
#include "marketing/analytics/analytics_manager.h"

namespace KivoCore::Creative {
namespace {
int64_t SecondsSinceStart() { return static_cast<int64_t>(engine::Clock::RealTime()); }
}  // namespace

CreativeModel::CreativeModel(std::string sceneName, CreativeType creativeType,
                             std::unique_ptr<Serializable::CreativeDataBase> record)
    : sceneName(std::move(sceneName)),
      creativeType(creativeType),
      data(std::move(record)),
      timeOfCreation(SecondsSinceStart()) {
  if (!data->hasWidget) return;
  const auto corner = Utils::TryGetEnumFromString<Corner>(data->widgetAreaType);
  // An unknown corner name is logged, and the widget goes to the bottom left with its slot number
  // kept. A creative without a widget has returned above and keeps slot 0, which is no real slot.
  if (!corner) {
    Utils::SystemLogError("Failed to parse widgetAreaTypeString[" + data->widgetAreaType + "]");
  }
  WidgetAreaKey = {corner.value_or(Corner::BottomLeft), data->widgetAreaTypeOrder};
}

void CreativeModel::SendAnalyticsEventIfNeeded(CreativeEventType type) {
  // The insertion fails for a type already sent, so a repeated call ends here.
  if (!_sentAnalyticsEvents.insert(type).second) return;
  Analytics::AnalyticsManager::Instance->AddCreativeEventToBatch(type, *this);
}

CreativeTrackingInfo::Item CreativeModel::AsTrackingItem() const {
  return {.inKivocoreVersion = KivoCloud::KivoCloudManager::KIVOCORE_VERSION,
          .inGameId = SettingsManager::instance->MainSettings().gameId,
          .creativeId = data->id,
          .creativeTimestamp = data->timestamp,
          .sceneName = sceneName,
          .creativeType = static_cast<int>(creativeType),
          .extraData = data->ExtraDataForTracking};
}

int64_t CreativeModel::GetTimeLeft() const {
  // With an offer of 3600 seconds, created at 100 and asked at 160, 3540 are left. The result goes
  // below zero once the offer has ended.
  return std::max<int64_t>(data->offerDuration, 0) - (SecondsSinceStart() - timeOfCreation);
}

}  // namespace KivoCore::Creative
