#pragma once

#include <string>
#include <vector>

#include "engine/data/codecs.h"

namespace KivoCore::Library {

enum class GameSkillType {
  GrossMotor = 1,
  FineMotor,
  Coordination,
  Exploring,
  Visual,
  Creativity,
  Imagination,
  Emotion,
  ProblemSolving,
};

/// One of the maker's games, or a bundle of them.
struct LibraryGame {
  enum class AppearanceType { Regular, Round, Numbered, RegularBig, RoundBig, NumberedBig };

  struct IdStart {
    static constexpr int TYPE_RANGE = 1000000, GAME = 0, GAME_BUNDLE = 1000000;
  };

  struct StoreInfo {
    std::string bundleId;
    bool isComingSoon = false;
    /// The store page of a bundle.
    std::string storeUrl;

    void Describe(engine::Fields& fields);
  };
  struct IOSInfo : StoreInfo {
    std::string storeId, urlScheme, itunesLink;

    void Describe(engine::Fields& fields);
  };
  struct AppGalleryInfo : StoreInfo {
    std::string storeId;

    void Describe(engine::Fields& fields);
  };
  /// A store that doesn't list the game has an empty record.
  struct Platforms {
    IOSInfo ios;
    StoreInfo googlePlay, amazon;
    AppGalleryInfo appGallery;

    void Describe(engine::Fields& fields);
  };

  void Describe(engine::Fields& fields);

  static bool IsGameBundle(int id) {
    return id > IdStart::GAME_BUNDLE && id < IdStart::GAME_BUNDLE + IdStart::TYPE_RANGE;
  }
  bool IsGameBundle() const { return IsGameBundle(id); }

  /// The record of this build's store. Null, and logged, when the settings name no known store.
  const StoreInfo* GetStoreInfo() const;
  std::string GetBundleId() const;
  std::string GetStoreUrl() const;
  bool IsComingSoon() const;
  std::string GetScrollItemTextureUrl(AppearanceType appearanceType) const;

  int id = 0;
  std::string displayNameKey;
  std::string coverPhotoUrl, roundUrl, regularUrl, iconUrl, videoUrl;
  std::vector<GameSkillType> skills;
  bool isEditorChoice = false;
  bool isNew = false;
  /// The members of a bundle.
  std::vector<int> games;
  Platforms platforms;
};

inline bool IsNumbered(LibraryGame::AppearanceType type) {
  return type == LibraryGame::AppearanceType::Numbered ||
         type == LibraryGame::AppearanceType::NumberedBig;
}

}  // namespace KivoCore::Library
