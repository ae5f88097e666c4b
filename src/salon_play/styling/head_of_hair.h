#pragma once

#include <string>
#include <vector>

#include "salon_model/character/character.h"
#include "salon_model/hair/hair.h"

/// Every hair piece of the character, and the order in which they draw.
class HeadOfHair {
 public:
  /// Puts the theme's two layers on her.
  void Load(Character& character, const std::string& theme);
  /// Gives each piece the look of its starting sprite, and shakes it once. Only the first call
  /// counts; the hair sprites must be loaded.
  void InitHairs(engine::Vec2 pointer);
  /// Among pieces of one layer that point the same way, those whose roots lie farther back along
  /// that way draw on top, like roof tiles.
  void SortAllHair();
  static void SwitchSiblingIndex(Hair& first, Hair& second);

  /// The back pieces, then the front ones.
  std::vector<engine::Ref<Hair>> allHairs;

 private:
  bool _initialized = false;
};
