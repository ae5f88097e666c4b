#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

class Character;

/// The five characters. The number is her id, and the name is the word in her assets' paths.
enum class GameTheme { Malibu = 1, Kitty, Paris, Candy, Panda };

enum class GameCategory { HairStyle, Colors, Necklaces, Earrings, Pins, Hats, Sunglasses, Tops };

/// The tags of the character's colliders.
namespace Tags {
inline constexpr std::string_view Head = "Head", Body = "Body", Earings = "Earings",
                                  DropArea = "DropArea";
}

/// What the character, her hair and her accessories need of the scene in which she is styled.
class PlayScene : public engine::Component {
 public:
  /// Empty outside that scene.
  static inline engine::Ref<PlayScene> Current;

  virtual ::Character& Character() const = 0;
  /// The parent of whatever is dragged out of the strip.
  virtual engine::SceneObject& GameScreen() const = 0;
  virtual GameCategory CurrentGameCategory() const = 0;
  /// The items that show a badge.
  virtual const std::vector<int>& NewCharacterItemIds() const = 0;
  virtual bool IsTouchingHead(engine::Vec2 world_point) const = 0;
  virtual void CloseCollapsableButtonsPanel() = 0;

  std::string ThemeName() const { return engine::EnumName(static_cast<GameTheme>(CharacterID)); }

  /// Each gives the drawing order for the next worn thing, and moves on.
  int IncreaseItemCharacterTopOrder() { return ItemCharacterTopOrder++; }
  int IncreaseItemCharacterBackTopOrder() { return ItemCharacterBackTopOrder++; }

  int CharacterID = 1;
  int ItemCharacterTopOrder = 1;
  /// For earrings, which lie behind the head and over the top.
  int ItemCharacterBackTopOrder = 3;
};
