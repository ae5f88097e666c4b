#pragma once

#include "engine/scene/scene_object.h"
#include "salon_model/model/records.h"

namespace KivoMG2 {

namespace Constants::Resources {
inline const std::string ROOT = "KivoMetaGame2";
inline const std::string GAME = ROOT + "/Game";
namespace Game {
inline const std::string MAIN = GAME + "/Main";
namespace Main {
inline const std::string CHARACTERS = MAIN + "/Characters";
/// A folder with one file for each category.
inline const std::string ITEMS = MAIN + "/Items/";
inline const std::string CLUBS = MAIN + "/Clubs";
inline const std::string DEFAULT_CHARACTER_CONTENTS = MAIN + "/DefaultCharacterContent";
inline const std::string GAMEPLAY_ITEMS_POSITIONS = MAIN + "/GameplayItemsPositions";
}  // namespace Main
}  // namespace Game
}  // namespace Constants::Resources

/// A missing file is logged and gives an empty table. A malformed one, or an id that is there
/// twice, throws `DataError`, and `Parse` then leaves every table as it was.
namespace Main::StaticModel::Serialization::Parser {
void Parse();
Table<Character> ParseCharacters();
Table<Item> ParseItems();
Table<Club> ParseClub();
Table<DefaultCharacterContent> ParseDefaultCharacterContents();
Table<GamePlayItemPosition> ParseGamePlayItemPositions();
}  // namespace Main::StaticModel::Serialization::Parser

/// The first one created parses the model.
class KivoMG2Manager : public engine::Component {
 public:
  static inline engine::Ref<KivoMG2Manager> Instance;

 private:
  void OnCreate() override;
};

}  // namespace KivoMG2
