/*
 * Maps a game's record to named fields and answers questions about the game for the store that
 * this build belongs to. The getters for the bundle id, the store URL and the coming-soon state
 * share one lookup of the store record, so they agree on which store is meant. When the lookup
 * finds no record, they give an empty string or false, so their callers need no null check.
 */
#include "library/description/library_game.h"

#include "core/utils/platform.h"
#include "library/description/library_utils.h"

namespace KivoCore::Library {

void LibraryGame::StoreInfo::Describe(engine::Fields& fields) {
  fields.Add("bundleId", bundleId);
  fields.Add("isComingSoon", isComingSoon);
  fields.Add("storeUrl", storeUrl);
}

void LibraryGame::IOSInfo::Describe(engine::Fields& fields) {
  StoreInfo::Describe(fields);
  fields.Add("storeId", storeId);
  fields.Add("urlScheme", urlScheme);
  fields.Add("itunesLink", itunesLink);
}

void LibraryGame::AppGalleryInfo::Describe(engine::Fields& fields) {
  StoreInfo::Describe(fields);
  fields.Add("storeId", storeId);
}

void LibraryGame::Platforms::Describe(engine::Fields& fields) {
  fields.Add("ios", ios);
  fields.Add("googlePlay", googlePlay);
  fields.Add("amazon", amazon);
  fields.Add("appGallery", appGallery);
}

void LibraryGame::Describe(engine::Fields& fields) {
  fields.Add("id", id);
  fields.Add("displayNameKey", displayNameKey);
  fields.Add("coverPhotoUrl", coverPhotoUrl);
  fields.Add("roundUrl", roundUrl);
  fields.Add("regularUrl", regularUrl);
  fields.Add("iconUrl", iconUrl);
  fields.Add("videoUrl", videoUrl);
  fields.Add("skills", skills);
  fields.Add("isEditorChoice", isEditorChoice);
  fields.Add("isNew", isNew);
  fields.Add("games", games);
  fields.Add("platforms", platforms);
}

// The result points into this object's own `platforms`, so it must not outlive the game. The
// platform is tested first, so on iOS the `androidStore` setting is never read.
const LibraryGame::StoreInfo* LibraryGame::GetStoreInfo() const {
  if (Utils::IsIOS()) return &platforms.ios;
  using enum GameSettings::AndroidStoreType;
  switch (ThisGame().androidStore) {
    case GooglePlay:
      return &platforms.googlePlay;
    case AmazonAppStore:
      return &platforms.amazon;
    case HUAWEIAppGallery:
      return &platforms.appGallery;
  }
  LogNoCase("storeType", ThisGame().androidStore);
  return nullptr;
}

std::string LibraryGame::GetBundleId() const {
  const StoreInfo* store = GetStoreInfo();
  return store ? store->bundleId : "";
}

std::string LibraryGame::GetStoreUrl() const {
  const StoreInfo* store = GetStoreInfo();
  return store ? store->storeUrl : "";
}

bool LibraryGame::IsComingSoon() const {
  const StoreInfo* store = GetStoreInfo();
  // Without a store record the answer is false, so a game on an unknown store doesn't count as
  // coming soon.
  return store && store->isComingSoon;
}

std::string LibraryGame::GetScrollItemTextureUrl(AppearanceType appearanceType) const {
  using enum AppearanceType;
  // Only the shape picks the picture; size and numbering don't. RoundBig gives `roundUrl` as Round
  // does, and NumberedBig gives `regularUrl` as Regular does.
  switch (appearanceType) {
    case Round:
    case RoundBig:
      return roundUrl;
    case Regular:
    case Numbered:
    case RegularBig:
    case NumberedBig:
      return regularUrl;
  }
  LogNoCase("appearanceType", appearanceType);
  return "";
}

}  // namespace KivoCore::Library
