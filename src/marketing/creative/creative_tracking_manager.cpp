/*
 * Keeps the notes behind conversion tracking in a file shared between apps. RegisterCTA,
 * OnGameStart and OnGameResume each read the file afresh, work on that copy and end with
 * SaveIfChanged, so no state is held here between calls. Registering adds a note; starting and
 * resuming look for notes that have come true and batch them for analytics.
 */
#include "marketing/creative/creative_tracking_manager.h"

#include "core/utils/platform.h"
#include "engine/data/json.h"
#include "library/data/library_data_manager.h"
#include "library/tracking/conversion_file.h"
#include "marketing/analytics/analytics_manager.h"
#include "marketing/creative/creative_manager.h"

namespace KivoCore::Creative::CreativeTrackingManager {
namespace {

using Item = CreativeTrackingInfo::Item;
using File = Library::ConversionFile<Item>;
using Library::LibraryDataManager;

// The file gets the period as a function of the note, since it differs by creative type and comes
// from the manager's current base data.
File ReadFile() {
  return {CONVERSION_TRACKING_FILE_NAME,
          [](const Item& item) { return GetConversionPeriod(item.Type()); }};
}

template <class Record>
void LogInEditor(CreativeType type, std::string_view step, const Record& record) {
  if (!Utils::IsEditor()) return;
  Utils::SystemLog(fmt::format("Creative:{}:{}\n{}", engine::EnumName(type), step,
                               engine::ParseJson(engine::ToJsonText(record)).dump(4)));
}

// A note that this game left itself doesn't count. In game 7, a note with inGameId 3 and
// extraParams {7} matches, but one with inGameId 7 doesn't.
bool LeadsToThisGame(const Item& item) {
  const int thisGame = Library::ThisGame().gameId;
  return item.Type() == CreativeType::CrossPromotion && item.inGameId != thisGame &&
         !item.extraParams.empty() && item.extraParams[0] == thisGame;
}

bool LeadsToInstalledBundle(const Item& item) {
  return item.Type() == CreativeType::BundleCrossPromotion && !item.extraParams.empty() &&
         LibraryDataManager::Instance->IsGameBundleInstalled(item.extraParams[0]);
}

void ReportConversions(File file) {
  // Each kind yields at most one conversion per pass, so a pass reports two at the most.
  for (const auto matches : {LeadsToThisGame, LeadsToInstalledBundle}) {
    const std::optional<Item> item = file.TakeConversion(matches);
    if (!item) continue;
    LogInEditor(item->Type(), "Conversion", *item);
    Analytics::AnalyticsManager::Instance->AddCreativeEventToBatch(CreativeEventType::Conversion,
                                                                   *item);
  }
  file.SaveIfChanged();
}

}  // namespace

void RegisterCTA(const CreativeModel& model, std::vector<int> extraParams) {
  Item item = model.AsTrackingItem();
  item.extraParams = std::move(extraParams);
  item.uniqueId = fmt::format("{}_{}_{}_{}_{}", item.inKivocoreVersion, item.creativeId,
                              item.creativeTimestamp, item.sceneName, item.extraData);
  File file = ReadFile();
  file.Add(std::move(item));
  file.SaveIfChanged();
  LogInEditor(model.creativeType, "Register", *model.data);
}

void OnGameStart() { ReportConversions(ReadFile()); }

void OnGameResume() {
  // The bundle test needs the library's data, so an earlier resume leaves the file untouched.
  if (!LibraryDataManager::Instance->IsReady()) return;
  File file = ReadFile();
  file.DropExpired();
  ReportConversions(std::move(file));
}

int64_t GetConversionPeriod(CreativeType type) {
  return CreativeManager::Instance->CurrentBaseData.GetConversionPeriod(type);
}

}  // namespace KivoCore::Creative::CreativeTrackingManager
