#pragma once

#include <cstdint>
#include <set>

#include "library/description/library_game.h"
#include "library/description/library_utils.h"

namespace KivoCore::Library {

enum class LibraryType { Regular = 1 };

/// One row of the library.
struct LibrarySection {
  enum class Type { None, Top10, New, RelatedGames };

  void Describe(engine::Fields& fields);

  LibraryGame::AppearanceType GetGamesAppearanceType() const;
  Type GetSectionType() const;
  std::vector<SortType> GetSortTypes() const { return LibraryUtils::ParseSortTypes(sortBy); }
  bool ContainsGame(int gameId) const { return Contains(games, gameId); }

  // Names of members, kept as text so that one from a newer server spoils nothing.
  std::string templateName, type;
  std::vector<std::string> sortBy;

  int id = 0;
  std::string titleTextKey;
  std::string iconUrl;
  std::vector<int> games;
};

struct LibraryStructureBase {
  void Describe(engine::Fields& fields);

  /// The types, other than `None`, of the rows that hold the game.
  std::set<LibrarySection::Type> GetGameSectionTypes(int gameId) const;

  LibraryType libraryType{};
  std::vector<LibrarySection> sections;
};

/// A banner above rows.
struct LibraryRegularStructure : LibraryStructureBase {
  struct Featured {
    void Describe(engine::Fields& fields);
    std::vector<SortType> GetSortTypes() const { return LibraryUtils::ParseSortTypes(sortBy); }

    /// The candidates, which take turns.
    std::vector<int> games;
    std::string buttonTextKey;
    std::vector<std::string> sortBy;
    int64_t rotationInterval = 0;  // seconds
  };
  struct GameWindow {
    void Describe(engine::Fields& fields);

    std::string buttonTextKey;
    /// For a game that is installed.
    std::string buttonPlayTextKey;
  };
  using GameBundleWindow = GameWindow;

  void Describe(engine::Fields& fields);

  Featured featured;
  GameWindow gameWindow;
  GameBundleWindow gameBundleWindow;
};

}  // namespace KivoCore::Library
