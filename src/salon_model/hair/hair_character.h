#pragma once

#include <string>
#include <vector>

#include "engine/data/codecs.h"

/// One strand as an exported hair style stores it: at half the stage's scale, turned clockwise.
struct HairCharacter {
  void Describe(engine::Fields& fields);

  /// Degrees counter-clockwise.
  float Rotation() const { return engine::PositiveAngle(360 - rotation); }
  /// Throws `DataError` when `position` is malformed.
  engine::Vec2 Position() const;
  engine::Color Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
  int Style() const { return style; }

  uint8_t r = 0, g = 0, b = 0;
  int colorIndex = 0;
  /// "{12, -3.5}".
  std::string position;
  float rotation = 0;
  int length = 0, state = 0, style = 0;
  bool isFront = false;
};

struct HairCharacterData {
  void Describe(engine::Fields& fields) { fields.Add("data", data); }
  std::vector<HairCharacter> data;
};
