/*
 * Runs tweens, an animator, a skeleton and particles through measured stretches of game time, and
 * compares what they have done to their objects with values worked out by hand. Most tests follow
 * one path: build an object, start a motion, call game->Wait, then read angle, position or scale.
 * Callbacks count or record what was reported on the way. Easing curves are checked directly,
 * without a game.
 */
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tweens.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using support::IsNear;
using Tweens::Space;

class MotionTest : public support::EngineTest {
 protected:
  SceneObject& Make() { return SceneObject::Create("Thing", root); }
};

TEST(Easing, MatchesKnownValues) {
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::EaseOutExpo, 0.5f, 0.96875f},   {Ease::EaseInOutSine, 0.25f, 0.14645f},
      {Ease::EaseOutBack, 0.5f, 1.0877f},    {Ease::EaseInQuad, 0.5f, 0.25f},
      {Ease::EaseOutBounce, 0.5f, 0.76563f}, {Ease::EaseOutElastic, 0.15f, 1.35355f},
  };
  // Easing in by the square gives 0.5 * 0.5 = 0.25, and easing out exponentially gives 1 - 2^-5 =
  // 0.96875. The back and elastic curves overshoot, so results above 1 are right.
  for (const auto& [ease, t, value] : cases)
    EXPECT_NEAR(Eased(ease, t), value, 1e-4) << EnumName(ease);
}

TEST_F(MotionTest, ADelayedTweenTakesOverFromWhereTheRunningOneIs) {
  SceneObject& object = Make();
  bool first_completed = false;
  Tweens::RotateTo(object, 100, Space::Local,
                   {.ease = Ease::Linear, .on_complete = [&] { first_completed = true; }});
  // Starts at 0.5 seconds from the 50 degrees reached by then. 350 is the same direction as -10,
  // so it turns back by 60 degrees, and half a second later stands at 50 - 30 = 20.
  Tweens::RotateTo(object, 350, Space::Local, {.delay = 0.5f, .ease = Ease::Linear});
  Tweens::MoveTo(object, Tweens::X(60), Space::Local, {.speed = 30, .ease = Ease::Linear});
  game->Wait(0.5);
  EXPECT_NEAR(object.Angle(), 50, 0.01);
  // The tween drives x alone, so a y set in the middle of it has to stay.
  object.SetPosition({object.Position().x, 9});
  game->Wait(0.5);
  EXPECT_NEAR(object.Angle(), 20, 0.01) << "the short way round";
  EXPECT_THAT(object.Position(), IsNear(30, 9, 0.01));
  game->Wait(2);
  // A tween that is replaced does not report completion.
  EXPECT_FALSE(first_completed);
  EXPECT_TRUE(Tweens::On(object).empty());
}

TEST_F(MotionTest, ALoopReportsEachLegAndCanStopItself) {
  SceneObject& object = Make();
  std::vector<float> ends;
  float value = 0;
  Tweens::Value(
      object, -2, 2, [&](float now) { value = now; },
      {.seconds = 0.05f, .loop = Tweens::Loop::PingPong, .name = "shake", .on_complete = [&] {
         ends.push_back(value);
         // Stops only the tween of that name, from within its own callback. The third leg ends at
         // 0.15 seconds, so at 0.3 the punch is the one tween left.
         if (ends.size() == 3) Tweens::Stop(object, "shake");
       }});
  Tweens::PunchRotation(object, 30, {.seconds = 0.5f});
  game->Wait(0.3);
  EXPECT_EQ(Tweens::On(object).size(), 1u);
  game->Wait(0.3);
  EXPECT_THAT(ends, testing::ElementsAre(2, -2, 2));
  // A punch swings back to the angle it started from.
  EXPECT_EQ(object.Angle(), 0);
}

TEST_F(MotionTest, AnAnimatorFollowsFlagsAndTriggersAndCallsItsEvents) {
  SceneObject& object =
      Spawn(R"j({"rect": {"scale": 2}, "components": {"Toggle": {}, "Animator": {"states": {
      "on": {"flag": "Value", "tracks": {".": {"scale": [[0, 1, 1], [0.1, 3, 3]]}}},
      "hop": {"trigger": "hop", "duration": 0.2, "next": "on", "events": [{"at": 0.1, "call": "SetOn(true)"}],
              "tracks": {".": {"move": [[0, 0, 40]]}}}}}}})j");
  const Ref<Animator> animator = object.Get<Animator>();
  animator->SetFlag("Value", true);
  game->Wait(0.2);
  // The track multiplies the object's own scale: 2 * 3.
  EXPECT_EQ(object.Scale(), Vec2(6));
  animator->Trigger("hop");
  // The flag is already set, and setting it again must not break off the hop.
  animator->SetFlag("Value", true);
  game->Wait(0.15);
  // The hop has no track for scale, so the object's own 2 is back, while its single key for the
  // move holds throughout.
  EXPECT_EQ(object.Scale(), Vec2(2));
  EXPECT_EQ(object.Position(), Vec2(0, 40));
  EXPECT_TRUE(object.Get<Toggle>()->IsOn());
  game->Wait(0.1);
  // A quarter of a second after the trigger, the hop of 0.2 has given way to its next state.
  EXPECT_EQ(animator->StateName(), "on");
}

TEST_F(MotionTest, ASkeletonMixesCompletesAndCarriesItsFollower) {
  AddResource("rigs/Arm.json", R"({"mix": 0.2, "slots": {},
      "bones": {"Upper": {}, "Hand": {"parent": "Upper", "position": [100, 0]}},
      "animations": {"rest": {"duration": 1}, "raise": {"duration": 0.5, "bones": {"Upper": {"angle": [[0, 90]]}}}}})");
  SceneObject& object = Spawn(
      R"({"components": {"Skeleton": {}}, "children": [{"components": {"BoneFollower": {"bone": "Hand"}}}]})",
      root);
  Skeleton& skeleton = *object.Get<Skeleton>();
  skeleton.SetRig(LoadRig("Arm"));
  int disposed = 0, completed = 0;
  skeleton.on_entry_disposed.Subscribe(object, [&] { ++disposed; });
  skeleton.Play("rest", true);
  game->Wait(0.5);
  skeleton.Play("raise", false).on_complete.Subscribe(object, [&] { ++completed; });
  game->Wait(0.1);
  // Halfway through the mix of 0.2 seconds, the arm is halfway between 0 and 90 degrees. The entry
  // it comes from still takes part and so isn't disposed of yet.
  EXPECT_NEAR(object.Child(0).Angle(), 45, 0.1);
  EXPECT_EQ(disposed, 0);
  game->Wait(2);
  // The hand lies 100 along its parent, which has turned by 90 degrees, so it points straight up.
  EXPECT_THAT(object.Child(0).Position(), IsNear(0, 100, 0.01));
  // Only the entry that was mixed out is gone; the completed one is not disposed of.
  EXPECT_EQ(disposed, 1);
  EXPECT_EQ(completed, 1);
}

TEST_F(MotionTest, ParticlesTakeSteppedColoursAndOutliveTheStop) {
  const Ref<ParticleSystem> system =
      Spawn(R"({"components": {"ParticleSystem": {"rate": 600, "maxParticles": 50,
      "startColor": {"stepped": true, "colors": [[0.5, "FF0000"], [1, "0000FF"]]}}}})",
            root)
          .Get<ParticleSystem>();
  game->Wait(0.5);
  system->Stop();
  std::map<std::string, int> colours;
  for (const auto& particle : system->Particles()) ++colours[particle.color.Hex()];
  EXPECT_EQ(colours.size(), 2u);
  // 600 a second for half a second would make 300, so the limit of 50 is reached, and stopping
  // leaves those alive. Stepped colours are one or the other, never a blend, which would add a
  // third key.
  EXPECT_EQ(colours["FF0000FF"] + colours["0000FFFF"], 50);
  game->Wait(1);
  EXPECT_FALSE(system->Playing());
}

}  // namespace
}  // namespace engine
