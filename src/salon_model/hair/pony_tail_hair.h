#pragma once

#include "salon_model/hair/hair.h"

/// A pony tail or a bun. It takes colour, and is cut and grown by scaling the whole piece.
class PonyTailHair : public Hair {
 public:
  enum class PontTailMode { Center, Left, Right };

  static constexpr float MIN_HAIR_SCALE = 0.6f, MAX_HAIR_SCALE = 1;

  void Describe(engine::Fields& fields) override;
  bool CutHair(engine::Vec2 tool_point) override;
  bool GrowHair() override;

 private:
  void OnFirstFrame() override;
  const HairSprites::ById& SpriteSet() const override;

  PontTailMode _mode = PontTailMode::Center;
  /// How far from its anchor it reaches at full scale.
  float maxDistance = 0;
};
