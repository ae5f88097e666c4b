/*
 * Maps the library's description to named fields, fits a newly loaded one to the running build,
 * and answers lookups by id, key or type. `Init` does the fitting in a fixed order: it updates the
 * running game's entry, drops what this platform can't offer, and builds the sections from the
 * rest. The lookups search the lists from the front, and the pointers they return lead into this
 * object.
 */
#include "library/description/library_data.h"

#include "core/utils/loading.h"
#include "core/utils/platform.h"

namespace KivoCore::Library {
namespace {
constexpr int64_t kDefaultConversionSeconds = 300;
}

void LibraryData::LocalizationText::Describe(engine::Fields& fields) {
  fields.Add("key", key);
  fields.Add("value", value);
}

void LibraryData::ConversionPeriod::Describe(engine::Fields& fields) {
  fields.Add("type", type);
  fields.Add("period", period);
}

void LibraryData::Describe(engine::Fields& fields) {
  fields.Add("regularStructure", regularStructure);
  fields.Add("games", games);
  fields.Add("localizationTexts", localizationTexts);
  fields.Add("languageCode", languageCode);
  fields.Add("countryCode", countryCode);
  fields.Add("dateModified", dateModified);
  fields.Add("cmsVersion", cmsVersion);
  fields.Add("publishTimestamp", publishTimestamp);
  fields.Add("relatedGames", relatedGames);
  fields.Add("top10Games", top10Games);
  fields.Add("top10GamesFallback", top10GamesFallback);
  fields.Add("countryLocalizedName", countryLocalizedName);
  fields.Add("conversionPeriods", conversionPeriods);
}

void LibraryData::Init(bool ignoreTimers) {
  // Comes before the removal, which drops games without an identifier: the running game has to
  // have its own by then.
  SyncCurrentGame();
  RemoveGamesThatAreNotInThisPlatform();
  BuildSections(false, ignoreTimers);
}

void LibraryData::SyncCurrentGame() {
  const GameSettings& settings = ThisGame();
  const auto listed = std::ranges::find(games, settings.gameId, &LibraryGame::id);
  // A list without the running game gets a new entry holding just its id and the identifiers set
  // below, so that later lookups of this game find a record.
  LibraryGame& game = listed == games.end() ? games.emplace_back() : *listed;
  game.id = settings.gameId;

  LibraryGame::Platforms& stores = game.platforms;
  if (Utils::IsIOS()) {
    stores.ios.bundleId = settings.iosIdentifier;
    stores.ios.urlScheme = settings.schemeUrl;
    return;
  }
  using enum GameSettings::AndroidStoreType;
  switch (settings.androidStore) {
    case GooglePlay:
      stores.googlePlay.bundleId = settings.androidIdentifier;
      return;
    case AmazonAppStore:
      stores.amazon.bundleId = settings.androidIdentifier;
      return;
    case HUAWEIAppGallery:
      stores.appGallery.bundleId = settings.androidIdentifier;
      stores.appGallery.storeId = settings.huaweiStoreId;
      return;
  }
  // Reached only by a store value outside the cases above, since each of them returns.
  LogNoCase("appstore", settings.androidStore);
}

void LibraryData::RemoveGamesThatAreNotInThisPlatform() {
  // On iOS the lists stay whole, bundles included.
  if (Utils::IsIOS()) return;
  // The ids are collected first because the lists below refer to games by id. An id left behind
  // there would lead `GetGame` to null.
  std::set<int> removed;
  for (const LibraryGame& game : games) {
    if (game.IsGameBundle() || game.GetBundleId().empty()) removed.insert(game.id);
  }
  std::erase_if(games, [&](const LibraryGame& game) { return removed.contains(game.id); });

  // Pointers to the lists themselves, so the erasing below changes the description in place.
  std::vector lists{&regularStructure.featured.games, &relatedGames, &top10Games,
                    &top10GamesFallback};
  for (LibrarySection& section : regularStructure.sections) lists.push_back(&section.games);
  for (std::vector<int>* ids : lists) {
    std::erase_if(*ids, [&](int id) { return removed.contains(id); });
  }
}

const LibraryGame* LibraryData::GetGame(int gameId) const {
  const auto found = std::ranges::find(games, gameId, &LibraryGame::id);
  if (found != games.end()) return &*found;
  Utils::SystemLogError(fmt::format("No game found for gameId[{}]", gameId));
  return nullptr;
}

LibraryStructureBase* LibraryData::GetStructure(LibraryType libraryType) {
  if (libraryType == LibraryType::Regular) return &regularStructure;
  LogNoCase("libraryType", libraryType);
  return nullptr;
}

std::string LibraryData::GetLocalizationText(const std::string& key,
                                             const std::optional<std::string>& fallBackText) const {
  if (key.empty()) {
    Utils::SystemLogError("key is null or empty!");
    return "";
  }
  const auto found = std::ranges::find(localizationTexts, key, &LocalizationText::key);
  if (found != localizationTexts.end()) return found->value;
  if (!fallBackText) Utils::SystemLogError("No text found for key[" + key + "]");
  return fallBackText.value_or(key);
}

int64_t LibraryData::GetConversionPeriod(UserActionType conversionType) const {
  int64_t seconds = kDefaultConversionSeconds;
  for (const auto& [type, period] : conversionPeriods) {
    // The loop doesn't stop at a match, so of two entries for the same action the later one
    // counts. Without a match the default of 300 seconds stays.
    if (Utils::TryGetEnumFromString<UserActionType>(type) == conversionType) seconds = period;
  }
  return seconds;
}

}  // namespace KivoCore::Library
