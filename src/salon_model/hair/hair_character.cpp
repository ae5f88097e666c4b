/*
 * Lists the stored fields of a strand and turns its position text into a point at the stage's
 * scale.
 */
#include "salon_model/hair/hair_character.h"

#include <sstream>

using namespace engine;

void HairCharacter::Describe(Fields& fields) {
  fields.Add("r", r);
  fields.Add("g", g);
  fields.Add("b", b);
  fields.Add("colorIndex", colorIndex);
  fields.Add("position", position);
  fields.Add("rotation", rotation);
  fields.Add("length", length);
  fields.Add("state", state);
  fields.Add("style", style);
  fields.Add("isFront", isFront);
}

Vec2 HairCharacter::Position() const {
  std::istringstream text(position);
  Vec2 point{0};
  char brace = 0, comma = 0;
  // Extraction skips blanks, so "{12, -3.5}" reads as (12, -3.5) and is returned doubled, as (24,
  // -7).
  if (!(text >> brace >> point.x >> comma >> point.y) || brace != '{' || comma != ',') {
    throw DataError("\"" + position + "\" is no position");
  }
  return point * 2.0f;
}
