/*
 * Checks the easing curves against sample values, then the tweens that play them, their chaining
 * and reuse, and the scheduler of delayed actions. The tween tests share Short, which records the
 * values it passes through, and advance the game by frames of a sixtieth of a second, so the
 * expected values follow from a tween's length. Completion comes a frame after the last value, and
 * the tween can be handed out again after that.
 */
#include "shell/easing/tween_manager.h"
#include "shell/easing/unique_routine.h"
#include "shell/scheduling/scheduler.h"
#include "support/engine_test.h"

namespace KivoCore::Easing {
namespace {

using Scheduling::Scheduler;
using testing::ElementsAre;
using testing::FloatNear;
using enum EasingTypes;

TEST(EasingFunctions, EveryCurveHasItsShapeAndHoldsItsEnds) {
  // The "in" and "in-out" forms at 0.3, and the "out" form at 0.5.
  const std::tuple<EasingTypes, float, float, float> families[] = {
      {QuadraticIn, 0.09f, 0.75f, 0.18f},
      {QuarticIn, 0.0081f, 0.9375f, 0.0648f},
      {QuinticIn, 0.00243f, 0.96875f, 0.03888f},
      {CubicIn, 0.027f, 0.875f, 0.108f},
      {ExponentialIn, 0.00781f, 0.96875f, 0.03125f},
      {CircularIn, 0.04606f, 0.86603f, 0.1f},
      {SinusoidalIn, 0.10899f, 0.70711f, 0.20611f},
      {ElasticIn, 0, 1, 0.03125f},
      {BounceIn, 0.06937f, 0.765625f, 0.045f},
      {BackIn, -0.0802f, 1.0877f, -0.07883f}};
  for (const auto& [first, in, out, in_out] : families) {
    const std::pair<float, float> samples[] = {{0.3f, in}, {0.5f, out}, {0.3f, in_out}};
    for (int form = 0; form < 3; ++form) {
      // Relies on the in, out and in-out forms of a family being consecutive enumerators. For the
      // first row they give 0.3 * 0.3 = 0.09, 1 - 0.5 * 0.5 = 0.75 and 2 * 0.09 = 0.18.
      const auto type = static_cast<EasingTypes>(static_cast<int>(first) + form);
      SCOPED_TRACE(engine::EnumName(type));
      const EasingFunction curve = EasingFunctions::Function(type);
      EXPECT_NEAR(curve(0, 1, samples[form].first), samples[form].second, 1e-4f);
      // At and beyond either end the curve returns the end value exactly, so a late frame can't
      // overshoot.
      for (const float t : {-1.0f, 0.0f}) EXPECT_EQ(curve(7, -2, t), 7);
      for (const float t : {1.0f, 2.0f}) EXPECT_EQ(curve(7, -2, t), -2);
    }
  }
  EXPECT_EQ(EasingFunctions::QuadraticIn(10, 0, 0.5f), 7.5f);
  EXPECT_THROW(EasingFunctions::Function(static_cast<EasingTypes>(31)), std::out_of_range);
}

class PooledTweenTest : public support::EngineTest {
 protected:
  /// From 0 to 10 in three and a third frames.
  TweenPtr Short(Tween::Action on_complete = {}, TweenRepeat repeat = TweenRepeat::Once) {
    return Tween::Get([this](float value) { values.push_back(value); }, 0.0f, 10.0f,
                      {.easing = Linear, .animationLength = 1 / 18.0f, .animationRepeat = repeat},
                      std::move(on_complete));
  }

  std::vector<float> values;
  int completions = 0;
};

TEST_F(PooledTweenTest, StepsAtOnceLandsExactlyAndIsUsedAgain) {
  game->Frames();
  const TweenPtr tween = Short([&] { ++completions; });
  tween->Play();
  // A frame covers 10 / (10 / 3) = 3, and Play takes the first step itself. The fourth step would
  // reach 12 and is held at 10.
  EXPECT_THAT(values, ElementsAre(FloatNear(3, 1e-3f)));
  game->Frames(3);
  EXPECT_THAT(values, ElementsAre(testing::_, FloatNear(6, 1e-3f), FloatNear(9, 1e-3f), 10));
  EXPECT_EQ(completions, 0);
  game->Frames();
  EXPECT_EQ(completions, 1);
  // The pool hands out the very object that tween still points to, so a handle kept after
  // completion may refer to somebody else's tween.
  EXPECT_EQ(Short(), tween);
}

TEST_F(PooledTweenTest, PingPongTurnsRoundUntilStoppedEvenByItsCompletion) {
  TweenPtr tween;
  // The action captures tween by reference because the variable is filled only after the action is
  // made.
  tween = Short(
      [&] {
        if (++completions == 2) tween->Stop();
      },
      TweenRepeat::PingPong);
  tween->Play();
  game->Wait(1);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(values.back(), 0);
  EXPECT_EQ(Tween::PoolSize(), 0);

  // Without a length it goes round once a frame, and doesn't hang.
  completions = 0;
  const auto empty = std::make_shared<Tween>([](float) {}, 0.0f, 1.0f, 0, Linear, false,
                                             TweenRepeat::Loop, [&] { ++completions; });
  empty->Play();
  game->Frames(3);
  EXPECT_EQ(completions, 3);
}

TEST_F(PooledTweenTest, AChainWaitsOutItsPauses) {
  engine::Color color;
  // The first tween and the pause take 1/18 + 0.5, about 0.56 seconds, so the colour is still
  // white at 0.5; its own 0.1 seconds are over by 0.8.
  TweenManager::instance().ChainTweens(
      {Short(), std::make_shared<Tween>(0.5f),
       std::make_shared<Tween>([&](engine::Color value) { color = value; }, engine::kWhite,
                               engine::kClear, 0.1f, BackOut)});
  game->Wait(0.5);
  EXPECT_EQ(color, engine::kWhite);
  game->Wait(0.3);
  EXPECT_EQ(color, engine::kClear);
}

TEST_F(PooledTweenTest, AHolderReplacesItsTweenEvenFromTheCompletion) {
  UniqueRoutine holder;
  const auto play = [&](const TweenPtr& tween) {
    tween->Play();
    holder.ReplaceOrStartTween(tween);
  };
  play(Short([] { FAIL() << "replaced, so never completed"; }));
  // The completion replaces the very tween that is completing; the new one must still run, and the
  // old one must not enter the pool twice.
  play(Short([&] { play(Short([&] { ++completions; })); }));
  game->Wait(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tween::PoolSize(), 2);
  // Both calls draw from the two pooled tweens, so one stored twice would come back as equal
  // pointers.
  EXPECT_NE(Short(), Short()) << "a tween was in the pool twice";
}

TEST_F(PooledTweenTest, ASceneChangeEndsTweensAndScheduledActions) {
  AddResource("scenes/Empty.json", R"({"children": []})");
  Short([&] { ++completions; })->Play();
  Scheduler::DoInFuture([&] { ++completions; }, 0.1f);
  engine::Scenes::Load("Empty");
  game->Wait(1);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(TweenManager::IsDestroyed());
  Short([&] { ++completions; })->Play();
  game->Wait(1);
  EXPECT_EQ(completions, 1);
}

using SchedulerTest = support::EngineTest;

TEST_F(SchedulerTest, ActionsWaitFirstAndEndByTheirOwnRule) {
  std::array<int, 6> runs{};
  const auto count = [&](int which) { return [&runs, which] { ++runs[which]; }; };
  Scheduler::Repeat(count(0), 0.5f, 3);
  Scheduler::Repeat(count(1), 0.5f, 0);
  Scheduler::DoWhen([] { return true; }, count(2));
  Scheduler::RepeatEveryOtherFrame(count(3), 10);
  Scheduler::DoWhile([&] { return runs[0] > 0; }, count(4), [&] { return runs[4] == 4; });
  const Scheduler::Handle endless = Scheduler::RepeatIndefinitely(count(5), 0.25f);
  EXPECT_THAT(runs, testing::Each(0));
  game->Wait(1);
  // One second holds two runs at 0.5, six at every tenth of 60 frames and four at 0.25. Action 4
  // waits until action 0 has run and ends itself at 4, and a repeat count of 0 gives no run.
  EXPECT_THAT(runs, ElementsAre(2, 0, 1, 6, 4, 4));
  Scheduler::EndTask(endless);
  game->Wait(2);
  EXPECT_THAT(runs, ElementsAre(3, 0, 1, 18, 4, 4));
}

}  // namespace
}  // namespace KivoCore::Easing
