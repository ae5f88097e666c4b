#pragma once

#include <optional>

#include "library/description/library_structure.h"
#include "library/description/user_action.h"

namespace KivoCore::Library {

/// The catalogue of the maker's games, with the layout and the texts of the library. What it hands
/// out lives as long as it does, and a download may replace it: a view keeps copies.
class LibraryData {
 public:
  static constexpr const char* FEATURED_GAME_INDEX_KEY =
      "KivoCore_Library_LibraryData_FeaturedGameIndex";
  static constexpr const char* FEATURED_GAME_CHANGED_TIME_KEY =
      "KivoCore_Library_LibraryData_FeaturedGameChangedTime";

  struct LocalizationText {
    std::string key, value;

    void Describe(engine::Fields& fields);
  };
  struct ConversionPeriod {
    std::string type;
    int64_t period = 0;  // seconds

    void Describe(engine::Fields& fields);
  };

  void Describe(engine::Fields& fields);

  /// Fits a fresh description to this build, once it is the data manager's current one.
  /// `ignoreTimers` starts the featured rotation over.
  void Init(bool ignoreTimers);

  /// When the interval has passed, features the next game and refills the related rows.
  void RefreshSectionsIfNeeded();
  int64_t GetFeaturedGameRotationInterval() const;

  // These log what they can't find.
  /// After a rotation step, when one is due.
  const LibraryGame* GetFeaturedGame();
  const LibraryGame* GetGame(int gameId) const;
  LibraryStructureBase* GetStructure(LibraryType libraryType);
  /// A missing text gives the fallback in silence; without one, its key.
  std::string GetLocalizationText(const std::string& key,
                                  const std::optional<std::string>& fallBackText = {}) const;

  /// The seconds within which an install counts as the result of such an action.
  int64_t GetConversionPeriod(UserActionType conversionType) const;

  LibraryRegularStructure regularStructure;
  std::vector<LibraryGame> games;
  std::vector<LocalizationText> localizationTexts;
  std::string languageCode, countryCode, countryLocalizedName;
  /// Opaque; the server compares it with its own.
  std::string dateModified;
  int cmsVersion = 0;
  int publishTimestamp = 0;
  std::vector<int> relatedGames, top10Games, top10GamesFallback;
  std::vector<ConversionPeriod> conversionPeriods;

 private:
  void SyncCurrentGame();
  void RemoveGamesThatAreNotInThisPlatform();
  void BuildSections(bool refreshOnly, bool ignoreTimers);
  bool ShouldRecalculateFeaturedGame() const;
  /// Gives the index, brought into the candidates' range.
  int ChooseFeaturedGame(int index, bool sort);
  void FillRelatedRows(int index);
  void FillRows(LibrarySection::Type type, std::vector<int> ids);

  std::optional<int> _featuredGameId;
};

}  // namespace KivoCore::Library
