/*
 * Watches the character's face and figure react to the finger, to tools and to triggers. The first
 * test reads the salon's skeleton, the second builds a small object whose animator events call
 * into its face. Both depend on game time, so the waits between the steps are part of what is
 * checked.
 */
#include "engine/motion/animator.h"
#include "salon_model/character/face.h"
#include "support/salon_test.h"

namespace {

using namespace engine;
using testing::AnyOf;
using testing::HasSubstr;

class Her : public support::SalonTest {
 protected:
  static Skeleton& Figure() { return *Salon().Character().Object().Get<Skeleton>(); }
  // Needs a salon that has been entered and an animation that is running, as neither pointer is
  // checked.
  static std::string Playing() { return Figure().Current()->animation; }
};

TEST_F(Her, EyesFollowTheFingerAndTheDryerFaceLastsUntilTheRelease) {
  EnterSalon(GameTheme::Panda);
  const SceneObject& pupils = Figure().Slot("pupils");
  Hold({{400, -600}, {400, -600}, {400, -600}});
  // The shift is about 30 long, the root of 10² + 28.2², however far away the finger is.
  EXPECT_THAT(pupils.Position(), support::IsNear(10, -28.2, 1.5));
  game->Up();
  game->Wait(0.3);
  EXPECT_EQ(pupils.Position(), Vec2(0));

  Tap("HairDrayer/Toggle");
  Hold({{400, -300}});
  // Longer than the 12.1 seconds within which an idle break must come further down, so a break
  // that ignored the lock would show.
  game->Wait(15);
  EXPECT_EQ(Playing(), "6. Hair_Dry_Idle") << "and no idle break while she is locked";
  game->Up();
  EXPECT_EQ(Playing(), "1. Idle");
  game->Wait(8.9);
  EXPECT_EQ(Playing(), "1. Idle");
  // The break may start between 8.9 and 12.1 seconds after the release.
  ASSERT_TRUE(game->WaitUntil([] { return Playing() != "1. Idle"; }, 3.2));
  EXPECT_THAT(Playing(), AnyOf(HasSubstr("Look"), HasSubstr("Attitude")));

  // Called during an idle break: the lock is set at once, but the break is not cut short by a
  // happy animation.
  Salon().Character().SetVeryHappy();
  EXPECT_THAT(Playing(), testing::Not(HasSubstr("Happy")));
  EXPECT_TRUE(Salon().Character().LockAnimationState);
}

TEST_F(Her, AFrameByFrameFaceTakesItsTriggersAndItsOwnFrames) {
  // Any sprites will do for frames.
  AddResource("text/Face.json", R"({"animations": {"happy": {"frames": ["dot", "dot", "circle"]},
      "surprised": {"frames": ["ring"]}, "eyebrows": {"frames": ["character01_eyebrows_00.png"]}}})");
  EnterSalon(GameTheme::Panda);
  // The raw string needs its own delimiter, because a call such as Happy(2) followed by a quote
  // would end a plain one.
  SceneObject& object = Spawn(R"j({"components": {
      "Face": {"faceAtlas": "Kit", "animationsJson": "Face", "face": "Skin", "eyebrows": "Brows", "pupils": "Pupils", "headBack_white": "White"},
      "Animator": {"states": {"happy": {"trigger": "Happy", "events": [{"at": 0, "call": "Happy(2)"}]},
                              "surprised": {"trigger": "Surprised", "events": [{"at": 0, "call": "Surprised(0)"}]}}}},
      "children": [{"name": "Skin", "components": {"Image": {"sprite": "Kit/glow"}}}, {"name": "Brows", "components": {"Image": {}}},
                   {"name": "Pupils", "components": {"Image": {}}}, {"name": "White", "components": {"Image": {}}}]})j");
  Face& face = *object.Get<Face>();
  const auto shown = [&] { return object.Child(0).Get<Image>()->sprite->name; };
  game->TakeSounds();

  face.SetTrigger("Happy");
  // Set while Happy is still due, so it has to wait: the last happy frame is there at 0.9 seconds
  // and the surprised ring by 1.1.
  face.SetTrigger("Surprised");
  game->Wait(0.9);
  EXPECT_EQ(shown(), "circle");
  EXPECT_FALSE(object.Find("Pupils")->Get<Image>()->Enabled());
  game->Wait(0.2);
  EXPECT_EQ(shown(), "ring");
  EXPECT_FALSE(object.Find("Brows")->Get<Image>()->sprite);
  EXPECT_THAT(game->TakeSounds(), testing::ElementsAre(HasSubstr("Panda Happy")))
      << "her own voice";

  face.FreezeAndSmile();
  // Freezing brings back the sprite the skin was authored with, and the pupils that the frames had
  // hidden.
  EXPECT_EQ(shown(), "glow");
  EXPECT_TRUE(object.Find("Pupils")->Get<Image>()->Enabled());
}

}  // namespace
