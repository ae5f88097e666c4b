/*
 * Holds what identifies the game and its build, such as names, version and store identifiers, and
 * lists these fields under the keys of the settings file.
 */
#pragma once

#include <string>

#include "engine/data/codecs.h"

namespace KivoCore {

/// The game's identity, from "settings/game.json".
struct GameSettings {
  // Counting starts at 1, so AmazonAppStore is 2 and HUAWEIAppGallery is 3. A new store belongs at
  // the end, or the later numbers shift.
  enum class AndroidStoreType { GooglePlay = 1, AmazonAppStore, HUAWEIAppGallery };

  AndroidStoreType androidStore = AndroidStoreType::GooglePlay;
  /// Its number in the maker's catalogue.
  int gameId = 0;
  std::string schemeUrl;
  std::string productName;
  std::string companyName;
  std::string version;
  int bundleVersionCode = 0;
  std::string androidIdentifier;
  std::string iosIdentifier;
  std::string huaweiStoreId;

  // The keys are texts apart from the members, so renaming a member alone leaves the file's format
  // unchanged.
  void Describe(engine::Fields& fields) {
    fields.Add("androidStore", androidStore);
    fields.Add("gameId", gameId);
    fields.Add("schemeUrl", schemeUrl);
    fields.Add("productName", productName);
    fields.Add("companyName", companyName);
    fields.Add("version", version);
    fields.Add("bundleVersionCode", bundleVersionCode);
    fields.Add("androidIdentifier", androidIdentifier);
    fields.Add("iosIdentifier", iosIdentifier);
    fields.Add("huaweiStoreId", huaweiStoreId);
  }
};

namespace GameSettingsAndroidStoreTypeExtensionMethods {
// True for HUAWEIAppGallery alone; a store added later gives false until it is named here.
inline bool IsUDP(GameSettings::AndroidStoreType store) {
  return store == GameSettings::AndroidStoreType::HUAWEIAppGallery;
}
}  // namespace GameSettingsAndroidStoreTypeExtensionMethods

}  // namespace KivoCore
