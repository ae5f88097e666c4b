/*
 * Binds the library's layout to named fields: its sections, the featured banner and the texts of
 * the game windows. A section keeps its template and type as text, and they are turned into enum
 * values at each call.
 */
#include "library/description/library_structure.h"

#include "core/utils/loading.h"

namespace KivoCore::Library {

void LibrarySection::Describe(engine::Fields& fields) {
  fields.Add("template", templateName);
  fields.Add("type", type);
  fields.Add("sortBy", sortBy);
  fields.Add("id", id);
  fields.Add("titleTextKey", titleTextKey);
  fields.Add("iconUrl", iconUrl);
  fields.Add("games", games);
}

LibraryGame::AppearanceType LibrarySection::GetGamesAppearanceType() const {
  // A template name that matches no appearance is shown as Regular, so the row still appears.
  return Utils::GetEnumFromString(templateName, LibraryGame::AppearanceType::Regular);
}

LibrarySection::Type LibrarySection::GetSectionType() const {
  return Utils::GetEnumFromString(type, Type::None);
}

void LibraryStructureBase::Describe(engine::Fields& fields) {
  fields.Add("libraryType", libraryType);
  fields.Add("sections", sections);
}

// A set, because several rows can share a type: a game in two Top10 rows and one New row gives
// just Top10 and New.
std::set<LibrarySection::Type> LibraryStructureBase::GetGameSectionTypes(int gameId) const {
  std::set<LibrarySection::Type> types;
  for (const LibrarySection& section : sections) {
    if (section.ContainsGame(gameId)) types.insert(section.GetSectionType());
  }
  // Rows with an empty or unknown type have all been entered as None, so one erase after the loop
  // drops them.
  types.erase(LibrarySection::Type::None);
  return types;
}

void LibraryRegularStructure::Featured::Describe(engine::Fields& fields) {
  fields.Add("games", games);
  fields.Add("buttonTextKey", buttonTextKey);
  fields.Add("sortBy", sortBy);
  fields.Add("rotationInterval", rotationInterval);
}

void LibraryRegularStructure::GameWindow::Describe(engine::Fields& fields) {
  fields.Add("buttonTextKey", buttonTextKey);
  fields.Add("buttonPlayTextKey", buttonPlayTextKey);
}

void LibraryRegularStructure::Describe(engine::Fields& fields) {
  LibraryStructureBase::Describe(fields);
  fields.Add("featured", featured);
  fields.Add("gameWindow", gameWindow);
  fields.Add("gameBundleWindow", gameBundleWindow);
}

}  // namespace KivoCore::Library
