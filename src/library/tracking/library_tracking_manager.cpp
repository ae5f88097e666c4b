/*
 * Records taps on promotions in a file shared between apps, and later reports those that led to a
 * game being opened or installed. `RegisterCTA` adds an item; `OnGameStart` and `OnGameResume`
 * read the file again and hand it to `ReportConversions`. Each call works on a fresh copy and
 * writes it back only when something changed.
 */
#include "library/tracking/library_tracking_manager.h"

#include "cloud/client/kivo_cloud_manager.h"
#include "core/utils/platform.h"
#include "engine/data/json.h"
#include "library/data/library_data_manager.h"
#include "library/scene/library_manager.h"
#include "library/tracking/conversion_file.h"
#include "library/tracking/library_analytics.h"

namespace KivoCore::Library::LibraryTrackingManager {
namespace {

using engine::EnumName;
using Item = LibraryTrackingInfo::Item;

// The period isn't stored with the item. It comes from the current library, so a newly published
// one can change it for items already recorded.
ConversionFile<Item> ReadFile() {
  return {CONVERSION_TRACKING_FILE_NAME,
          [](const Item& item) { return GetConversionPeriod(item.Action().userActionType); }};
}

void LogInEditor(UserActionType type, std::string_view step, const std::string& details) {
  if (!Utils::IsEditor()) return;
  Utils::SystemLog(fmt::format("Library:{}:{}\n{}", EnumName(type), step, details));
}

bool LeadsToThisGame(const Item& item) {
  const UserActionType type = item.Action().userActionType;
  // Matches in the promoted app only: an item recorded in game 7 for game 9 counts when game 9
  // runs, not in game 7.
  return (type == UserActionType::CrossPromotion || type == UserActionType::ContinuePlaying) &&
         item.inGameId != ThisGame().gameId && item.targetGameId == ThisGame().gameId;
}

bool LeadsToInstalledBundle(const Item& item) {
  // The target needn't be running, only installed, so this also matches in the app that recorded
  // the item.
  return item.Action().userActionType == UserActionType::BundleCrossPromotion &&
         LibraryDataManager::Instance->IsGameBundleInstalled(item.targetGameId);
}

void ReportConversions(ConversionFile<Item> file) {
  for (const auto matches : {LeadsToThisGame, LeadsToInstalledBundle}) {
    // Taps at 100, 200 and 300 that match the same rule give one event, for 300, and all three
    // leave the file. The rules cover different action types, so no item is reported twice.
    if (const std::optional<Item> item = file.TakeConversion(matches)) {
      LogInEditor(item->Action().userActionType, "Conversion",
                  engine::ParseJson(engine::ToJsonText(*item)).dump(4));
      LibraryAnalytics::Get().AddLibraryEventToBatch(LibraryEventType::Conversion, *item);
    }
  }
  file.SaveIfChanged();
}

}  // namespace

void RegisterCTA(const UserActionModel& userActionModel) {
  const LibraryType libraryType = LibraryManager::CurrentLibraryType();
  Item item{.inKivocoreVersion = KivoCloud::KivoCloudManager::KIVOCORE_VERSION,
            .inGameId = ThisGame().gameId,
            .sectionId = userActionModel.sectionId,
            .targetGameId = userActionModel.targetGameId,
            .libraryPublishTimestamp = CurrentLibrary().publishTimestamp,
            .libraryType = static_cast<int>(libraryType),
            .userActionType = static_cast<int>(userActionModel.userActionType),
            .source = EnumName(LibraryAnalytics::Get().PreviousSceneName())};
  // Equal taps get the same text here; `Add` tells them apart by appending the time in
  // milliseconds. It also fills `timeOfCTA`, which is still 0.
  item.uniqueId = fmt::format("{}_{}_{}_{}_{}_{}_{}", item.inKivocoreVersion,
                              EnumName(userActionModel.userActionType), item.sectionId,
                              item.libraryPublishTimestamp, EnumName(libraryType),
                              item.targetGameId, item.source);

  // Read only now, right before the change, because other apps write to this file too.
  ConversionFile<Item> file = ReadFile();
  file.Add(std::move(item));
  file.SaveIfChanged();
  LogInEditor(userActionModel.userActionType, "Register", userActionModel.GetInfoAsString());
}

// Expired items aren't dropped here, but `TakeConversion` passes over them.
void OnGameStart() { ReportConversions(ReadFile()); }

void OnGameResume() {
  // Periods come from library data, so items stay untouched in the file until it is ready.
  if (!LibraryDataManager::Instance->IsReady()) return;
  ConversionFile<Item> file = ReadFile();
  file.DropExpired();
  // The move carries the changed mark along, so dropped items are saved even when nothing
  // converts.
  ReportConversions(std::move(file));
}

int64_t GetConversionPeriod(UserActionType type) {
  return CurrentLibrary().GetConversionPeriod(type);
}

}  // namespace KivoCore::Library::LibraryTrackingManager
