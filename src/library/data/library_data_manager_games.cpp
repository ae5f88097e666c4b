// The part of `LibraryDataManager` that finds the games on the device, and opens them.

#include "core/native/ios_kivo_api.h"
#include "core/utils/platform.h"
#include "device/device.h"
#include "library/data/library_data_manager.h"
#include "library/store/store_links.h"
#include "shell/windows/window_manager.h"

namespace KivoCore::Library {
namespace {

/// Logs it when the game lacks that value.
bool Has(const std::string& value, std::string_view name, const LibraryGame& game) {
  if (value.empty()) {
    Utils::SystemLogError(fmt::format("{} is null or empty for gameId[{}]", name, game.id));
  }
  return !value.empty();
}

/// Empty when the game's record doesn't say how to ask.
std::optional<bool> AskDevice(const LibraryGame& game) {
  if (Utils::IsIOS()) {
    const std::string& scheme = game.platforms.ios.urlScheme;
    if (!Has(scheme, "urlScheme", game)) return std::nullopt;
    return IOSKivoAPI::IsGameInstalled(scheme);
  }
  const std::string package = game.GetBundleId();
  if (!Has(package, "packagename", game)) return std::nullopt;
  return device::Current().apps->IsInstalled(package);
}

/// The one call starts an installed game and opens the page of any other.
bool OpenOnIos(const LibraryGame& game) {
  const LibraryGame::IOSInfo& ios = game.platforms.ios;
  // The checks run from left to right and stop at the first failure, so nothing is opened unless
  // both values are present and the link passes its check.
  return Has(ios.urlScheme, "urlScheme", game) && Has(ios.itunesLink, "itunesLink", game) &&
         Utils::CheckStoreLink(ios.itunesLink) &&
         Utils::LogUnlessOpened(IOSKivoAPI::OpenGameWithInfo(ios.urlScheme, ios.itunesLink),
                                ios.itunesLink);
}

bool LaunchGame(const LibraryGame& game) {
  if (Utils::IsIOS()) return OpenOnIos(game);
  const std::string package = game.GetBundleId();
  return Has(package, "appPackageName", game) &&
         Utils::LogUnlessOpened(device::Current().apps->Launch(package), package);
}

bool OpenGameInStore(const LibraryGame& game) {
  if (Utils::IsIOS()) return OpenOnIos(game);
  // Mind the order: the parts arrive as URL, fallback, package, but the call below takes URL,
  // package, fallback.
  const auto [url, urlFallback, package] = Utils::GetAndroidStoreUrl(game);
  return Utils::OpenSpecialUrlAndroid(url, package, urlFallback);
}

}  // namespace

const LibraryGame* LibraryDataManager::FindGame(int gameId) const {
  // Null without a log entry when no description is loaded; an unknown id is logged by `GetGame`.
  return _currentData ? _currentData->GetGame(gameId) : nullptr;
}

const LibraryGame* LibraryDataManager::GetCurrentGame() const {
  return FindGame(ThisGame().gameId);
}

bool LibraryDataManager::IsGameInstalled(int gameId) const {
  if (LibraryGame::IsGameBundle(gameId)) return false;
  // Needs neither the device nor a description, so it also holds before the first load.
  if (gameId == ThisGame().gameId) return true;
  if (const auto known = _cachedIsGameInstalled.find(gameId);
      known != _cachedIsGameInstalled.end()) {
    return known->second;
  }
  const LibraryGame* game = FindGame(gameId);
  const std::optional<bool> installed = game ? AskDevice(*game) : std::nullopt;
  // Only a real answer is remembered. A game without a record or an identifier gives false for
  // now, and is looked up again at the next call.
  if (installed) _cachedIsGameInstalled[gameId] = *installed;
  return installed.value_or(false);
}

bool LibraryDataManager::IsGameBundleInstalled(int gameBundleId) const {
  const LibraryGame* bundle =
      LibraryGame::IsGameBundle(gameBundleId) ? FindGame(gameBundleId) : nullptr;
  // The test for an empty list is needed, as `all_of` is true when there is nothing to check.
  return bundle && !bundle->games.empty() &&
         std::ranges::all_of(bundle->games, [this](int id) { return IsGameInstalled(id); });
}

std::vector<int> LibraryDataManager::GetInstalledGames() const {
  // Returns before the cache is touched, so an empty list from the time before loading isn't kept
  // until the next resume.
  if (!_currentData) return {};
  if (!_cachedInstalledGames) _cachedInstalledGames = FindInstalledGames();
  return *_cachedInstalledGames;
}

// Gives the ids in the description's order. `GetInstalledGamesCount` calls this directly, past the
// cached list, but the answers for single games still come from the cache in `IsGameInstalled`.
std::vector<int> LibraryDataManager::FindInstalledGames() const {
  if (!_currentData) return {};
  std::vector<int> ids;
  for (const LibraryGame& game : _currentData->games) {
    if (IsGameInstalled(game.id)) ids.push_back(game.id);
  }
  return ids;
}

void LibraryDataManager::OpenGame(int gameId, bool ifOpenStoreShowParentalGate,
                                  std::function<void(bool)> onFinish) const {
  // From here on each path can call `onFinish` without testing it.
  if (!onFinish) onFinish = [](bool) {};
  // Looked up before the installation is checked, so even the running game can't be opened without
  // a record.
  const LibraryGame* game = FindGame(gameId);
  if (!game) {
    Utils::SystemLogError(fmt::format("OpenGame: game is null for gameId[{}]", gameId));
    return onFinish(false);
  }
  if (IsGameInstalled(gameId)) return onFinish(LaunchGame(*game));
  if (!ifOpenStoreShowParentalGate) return onFinish(OpenGameInStore(*game));
  // The callbacks may run much later, when a download has replaced the description. They hold a
  // copy of the game, since a pointer into the old list would dangle.
  WindowManager::instance->OpenPerentalControlWithAction(
      [game = *game, onFinish] { onFinish(OpenGameInStore(game)); },
      [onFinish] { onFinish(false); });
}

}  // namespace KivoCore::Library
