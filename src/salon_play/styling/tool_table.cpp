/*
 * Holds the fixed table of how each tool is drawn and held. ToolInHand takes its sprites, turn,
 * scale, offsets and tip from here, and the hot spot decides where the tool works on the hair. The
 * map is built on the first call and then stays, so the references handed out remain good while
 * the program runs.
 */
#include "salon_play/styling/tool_table.h"

#include <map>

// Where Follow does not work out the offset itself, press_offset is the hot spot as it lies on
// screen, negated, which puts the working end under the finger: the comb has (55, -51) against
// (-55, 51). The scissors' (75, -64) is first flipped to (-75, -64), then turned by -90 to (-64,
// 75), hence (64, -75). Change one and the other must follow. A kind without an entry makes at()
// throw.
const ToolSetup& SetupOf(ToggleItemKind kind) {
  using Kind = ToggleItemKind;
  using enum ToolSetup::Tip;
  // clang-format off
  static const std::map<Kind, ToolSetup> kTools{
      {Kind::Soap,         {.second_sprite = "Gameplay/shampoo_pressed",
                            .strip_offset = {0, 62}, .press_offset = {-42, -144},
                            .tip = Marker, .hot_spot = {42, 144}, .bottle_angle = 180}},
      {Kind::ShowerFaucet, {.strip_offset = {-80, 30}, .press_offset = {107, -110},
                            .tip = ShowerParticles, .hot_spot = {-107, 110}}},
      {Kind::Towel,        {.sprite = "Gameplay/towel_active",
                            .press_offset = {0, -190}, .hot_spot = {0, 190}}},
      {Kind::HairDrayer,   {.strip_offset = {-97.5, 35.5}, .press_offset = {-135, -63},
                            .tip = DryerParticles, .hot_spot = {-135, -63}}},
      {Kind::Comb,         {.sprite = "Gameplay/hair_brush_active",
                            .strip_offset = {-37, 45}, .press_offset = {55, -51},
                            .hot_spot = {-55, 51}}},
      {Kind::Scisors,      {.second_sprite = "Gameplay/scissors_closed", .angle = -90, .scale = {-1, 1},
                            .strip_offset = {-32, 33}, .press_offset = {64, -75},
                            .tip = ScissorsParticles, .hot_spot = {75, -64}}},
      {Kind::HairGrow,     {.second_sprite = "Gameplay/hair_growth_agent_pressed",
                            .strip_offset = {0, 78}, .press_offset = {44, -136},
                            .tip = Marker, .hot_spot = {-44, 136}, .bottle_angle = 0}},
      {Kind::Razor,        {.strip_offset = {0, 23}, .press_offset = {19.5, -23.5},
                            .hot_spot = {-19.5, 23.5}}},
      {Kind::Shaver,       {.angle = -45, .strip_offset = {0, 57}, .press_offset = {0, -113.137},
                            .hot_spot = {0, 113.137}}},
      {Kind::CurlerSmall,  {.strip_offset = {-37, 34}, .press_offset = {73, -67},
                            .tip = Marker, .hot_spot = {-73, 67}}},
      {Kind::CurlerBig,    {.strip_offset = {-40, 30}, .press_offset = {81, -60},
                            .tip = Marker, .hot_spot = {-81, 60}}},
      {Kind::Straitener,   {.strip_offset = {-33, 31}, .press_offset = {66, -62.5},
                            .tip = Marker, .hot_spot = {-66, 62.5}}},
      {Kind::HairSpray,    {.strip_offset = {0, 60}, .press_offset = {0, -120},
                            .tip = SprayParticles, .hot_spot = {40, 120}, .bottle_angle = 180}},
  };
  // clang-format on
  return kTools.at(kind);
}
