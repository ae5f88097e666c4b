#pragma once

#include <string_view>

/// Which class took an accessory out of the strip.
enum class AccessoryKind { Glasses, Hat, HeadAccessory, Neckless, Earings, DressTop };

/// The name of such an accessory's object while it is worn.
constexpr std::string_view WornName(AccessoryKind kind) {
  constexpr std::string_view kNames[] = {"sunglasses", "hat",     "headAccessory",
                                         "neckless",   "earings", "dressTop"};
  return kNames[static_cast<int>(kind)];
}
