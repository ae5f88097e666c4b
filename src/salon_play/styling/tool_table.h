#pragma once

#include <optional>

#include "salon_model/strip/toggle_item.h"

/// How a tool sits in the hand. Lengths are screen units.
struct ToolSetup {
  /// What marks the working end, as a child of the picture.
  enum class Tip {
    None,
    Marker,
    ShowerParticles,
    DryerParticles,
    ScissorsParticles,
    SprayParticles
  };

  /// In place of the tool's picture on the strip.
  const char* sprite = nullptr;
  /// Takes turns with the picture.
  const char* second_sprite = nullptr;
  float angle = 0;
  engine::Vec2 scale{1};
  /// From the finger to the picture: after a drag out of the strip, and after a plain press.
  engine::Vec2 strip_offset{0}, press_offset{0};
  Tip tip = Tip::None;
  /// The working end: in the picture's space with a tip, else unturned from the picture's middle.
  engine::Vec2 hot_spot{0};
  /// For a bottle, which leans towards the face: the way its spout points, 0 being left.
  std::optional<float> bottle_angle;
};

/// For every kind but `None`.
const ToolSetup& SetupOf(ToggleItemKind kind);
