#pragma once

#include <deque>

#include "engine/motion/tweens.h"
#include "salon_model/hair/hair.h"

/// A strand, on which every tool works. Its length is its rectangle's height, and 0 when shaved.
class NoodleHair : public Hair {
 public:
  enum class CurlState { Straight = 1, SmallCurl, BigCurl };

  static constexpr float MIN_HAIR_HEIGHT = 60, MAX_HAIR_HEIGHT = 295;
  /// At the shortest and at the longest length.
  static constexpr float MAX_Y_PIVOT = 0.1f, MIN_Y_PIVOT = 0.05f;

  void Describe(engine::Fields& fields) override;

  /// Points away from the dryer.
  void SetHairDrayer(engine::Vec2 tool_point) override;
  // Each also makes it wiggle for as long as the finger holds it.
  bool SetStraight() override { return Curl(CurlState::Straight); }
  bool SetSmallCurl() override { return Curl(CurlState::SmallCurl); }
  bool SetBiglCurl() override { return Curl(CurlState::BigCurl); }
  bool CutHair(engine::Vec2 tool_point) override;
  /// Leaves stubble where the root is on the head.
  bool ShaveHair() override;
  /// Takes the stubble, or else the strand.
  bool RazorShaveHair() override;
  bool GrowHair() override;
  bool IsTouchingHair(engine::Vec2 point) const override;
  void DragHair(engine::Vec2 movement, engine::Vec2 tool_point) override;
  void Soap(engine::Vec2 tool_point) override;
  void Shower() override;

  /// Ends the wiggle, back at the angle it began from.
  void StopWiggle();

 private:
  const HairSprites::ById& SpriteSet() const override;
  const engine::Sprite& Highlights() const;

  float Length() const { return Object().Height(); }
  void SetLength(float length) { Object().SetExtent({Object().Width(), length}); }
  void SetPivot();
  void RandomFlip();

  bool Curl(CurlState style);
  void DetermineNextTweenRound();
  void RemoveAtRoot();
  void ReturnAmongSiblings();
  void RemoveBubblesAnim();
  void RemoveBubbles();

  CurlState curlState = CurlState::Straight;
  float originalAngle = 0;
  /// The world angle at which it grows back.
  float growRotation = 0;
  engine::Tweens::Id cutHairTweenId, _wiggleTweenId;
  /// Oldest first.
  std::deque<engine::Ref<engine::SceneObject>> bubbleClones;
};
