/*
 * Drives single strands and pony tails through cutting, shaving, growing, soaping and curling,
 * mostly by calling them directly with points in world space. A cut runs on for a moment after the
 * call returns, so sizes are read after a short wait. The last test checks how the front hair lies
 * once the entrance is over.
 */
#include "salon_model/hair/pony_tail_hair.h"
#include "support/salon_test.h"

namespace {

using namespace engine;

class HairPieces : public support::SalonTest {
 protected:
  /// A front strand of that length.
  static NoodleHair& Strand(float length) {
    // The list has back hair first and front hair last, which the shield test relies on as well.
    NoodleHair& strand = *Strands().back();
    strand.Object().SetExtent({55, length});
    return strand;
  }
};

TEST_F(HairPieces, ACutKeepsItsLimits) {
  EnterSalon(GameTheme::Paris);
  struct Cut {
    float length, at, after;
  };
  // No cut leaves less than 60: at 50 a strand of 100 stops at 60, and one of 60 refuses. A cut
  // that takes too little is refused too: 5 off the end of 100 does nothing, while 11 leaves 89.
  // The call returns true just when the length will change.
  for (const auto [length, at, after] :
       {Cut{60, 30, 60}, {100, 95, 100}, {100, 89, 89}, {100, 50, 60}, {65, 20, 60}}) {
    NoodleHair& strand = Strand(length);
    EXPECT_EQ(strand.CutHair(strand.Object().ToWorld({0, at})), after != length)
        << length << " at " << at;
    EXPECT_FALSE(strand.CutHair(strand.Object().ToWorld({0, at}))) << "while the first cut runs";
    game->Wait(0.2);
    EXPECT_NEAR(strand.Object().Height(), after, 0.01);
  }
}

TEST_F(HairPieces, AShavedStrandGrowsBackAtItsAngle) {
  EnterSalon(GameTheme::Paris);
  for (const auto shave : {&Hair::ShaveHair, &Hair::RazorShaveHair}) {
    NoodleHair& strand = Strand(200);
    strand.Object().SetWorldAngle(123);
    // Starts a cut that would end at 100, so that the shave has something to interrupt.
    strand.CutHair(strand.Object().ToWorld({0, 100}));
    EXPECT_TRUE((strand.*shave)());
    EXPECT_EQ(strand.Object().SiblingIndex(), 0);
    game->Wait(0.2);
    EXPECT_EQ(strand.Object().Height(), 0) << "the cut that was running has ended";
    EXPECT_TRUE(strand.GrowHair());
    // Regrowth starts at 60, the same length below which no cut goes.
    EXPECT_EQ(strand.Object().Height(), 60);
    EXPECT_NEAR(strand.Object().WorldAngle(), 123, 0.01);
    EXPECT_FALSE(strand.Object().Child(0).Active());
  }
  // A strand of 295 has no room left to grow.
  EXPECT_FALSE(Strand(295).GrowHair());
}

TEST_F(HairPieces, TheHeadShieldsBackHairAndAStrandHoldsElevenBubbles) {
  EnterSalon(GameTheme::Malibu);
  NoodleHair& back = *Strands().front();
  const Vec2 on_face{0, 2}, beside{4, 2};
  // Both calls hit the head in front of the back hair, so neither the child count nor the sprite
  // may change. Four units to the side the same strand takes soap.
  back.Soap(on_face);
  back.SetHairSprite(1121, on_face);
  EXPECT_EQ(back.Object().ChildCount(), 2);
  EXPECT_EQ(back.Object().GetBelow<Image>()->sprite->name, "hairSpriteBigCurl0000");

  for (int i = 0; i < 15; ++i) back.Soap(beside);
  game->Wait(1.1);
  EXPECT_EQ(back.Object().ChildCount(), 2 + 11);
}

TEST_F(HairPieces, APonyTailIsCutAndGrownByScale) {
  EnterSalon(GameTheme::Kitty);
  PonyTailHair& tail = *drive::Harness::All<PonyTailHair>().at(0);
  SceneObject& object = tail.Object();
  const auto below = [&](float distance) {
    // The direction (0.6, 0.8) has length 1, so the distance is a true one in the parent's units.
    // Its sign follows the side on which the tail hangs.
    return object.Parent()->ToWorld(object.Offset() +
                                    Vec2(object.Offset().x < 0 ? -0.6f : 0.6f, -0.8f) * distance);
  };
  // At 340 the point is beyond the tail's reach of 304.4, at 150 too close to the root. A tail
  // cannot be shaved, nor grown past full size.
  EXPECT_FALSE(tail.CutHair(below(340)) || tail.CutHair(below(150)) || tail.ShaveHair() ||
               tail.GrowHair());
  EXPECT_TRUE(tail.CutHair(below(250)));
  game->Wait(0.2);
  EXPECT_NEAR(object.Scale().x, 250 / 304.4, 0.001)
      << "its reach is the mean of its height and its diagonal";
  // Growing returns false once the tail is whole, which ends the loop and must leave the scale at
  // exactly 1.
  while (tail.GrowHair()) {
  }
  EXPECT_EQ(object.Scale(), Vec2(1));
}

TEST_F(HairPieces, TheEntranceEndsAtTheAuthoredAnglesWithTheLowerRootsOnTop) {
  for (const GameTheme theme :
       {GameTheme::Candy, GameTheme::Panda}) {  // The second finds the sprites loaded.
    EnterSalon(theme);
    const auto authored =
        Template::Load("model/hair_character_" + EnumName(theme) + "/hairsFrontCanvas").Build();
    const SceneObject& layer = Salon().Character().HairsFront().Child(0);
    float last_y = 1000;
    for (const Ref<SceneObject>& piece : layer.Children()) {
      // Taking the signed difference keeps angles on either side of a full turn, such as 359.99
      // and 0, from counting as far apart.
      EXPECT_NEAR(SignedAngle(piece->Angle() - authored->Find(piece->name)->Angle()), 0, 0.01);
      // Strands that lie flatter than this are left out of the order. For the rest, later children
      // are drawn on top, so their roots must go down the list without rising.
      if (std::abs(SignedAngle(piece->Angle())) > 44) continue;
      EXPECT_LE(piece->Position().y, last_y + 0.01);
      last_y = piece->Position().y;
    }
    EXPECT_THAT(Salon().Character().Object().Position(), support::IsNear(-24, 0, 0.01));
  }
}

}  // namespace
