/*
 * Carries out the tools on one strand. Its look comes from two separate values: curlState picks
 * the set of sprites and currentItemId the sprite within it. The cut, the wiggle and the shower
 * run as tweens on the strand's object, so stopping that object's tweens ends whichever is
 * running. Removing the strand saves its world angle in growRotation and sends it to sibling index
 * 0; the next growth restores the angle and looks for its place again by indexBeforeCut.
 */
#include "salon_model/hair/noodle_hair.h"

#include <algorithm>
#include <array>

#include "core/utils/timers.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/input.h"
#include "engine/render/screen.h"
#include "salon_model/play_scene.h"

using namespace engine;
using Tweens::Space;

namespace {

const ComponentType<NoodleHair> kType;

constexpr float kGrowthStep = 5, kSmallestCut = 10;  // hair layer units
constexpr float kCutSeconds = 0.1f, kShowerSeconds = 0.3f;
constexpr float kHangingDegrees = 180;
/// The share of the way to the stroke's direction, for each world unit moved and each second.
constexpr float kCombRate = 10;

constexpr float kWiggleDegrees = 2.5f;
constexpr std::array kWiggleLegSeconds{0.02f, 0.05f};

constexpr std::array bubbleSizes{38.0f, 28.0f, 18.0f};
constexpr size_t kMostBubbles = 11;
constexpr float kBubbleScatter = 1;  // world units
constexpr float kBubbleFadeSeconds = 0.2f, kSpareBubbleSeconds = 1, kCombedBubbleSeconds = 0.5f;

template <size_t Count>
float AnyOf(const std::array<float, Count>& choices) {
  return choices[Random::Int(0, Count)];
}

}  // namespace

void NoodleHair::Describe(Fields& fields) {
  Hair::Describe(fields);
  fields.Add("curlState", curlState);
}

const HairSprites::ById& NoodleHair::SpriteSet() const {
  if (curlState == CurlState::Straight) return Sprites().hairSpriteStraightsById;
  return curlState == CurlState::SmallCurl ? Sprites().hairSpriteSmallCurlsById
                                           : Sprites().hairSpriteBigCurlsById;
}

const Sprite& NoodleHair::Highlights() const {
  if (curlState == CurlState::Straight) return Sprites().hairSpriteStraightHighlights;
  return curlState == CurlState::SmallCurl ? Sprites().hairSpriteSmallCurlHighlights
                                           : Sprites().hairSpriteBigCurlHighlights;
}

void NoodleHair::SetPivot() {
  // Length 60 gives 0 and a pivot of 0.1, 177.5 gives 0.5 and 0.075, and 295 gives 1 and 0.05.
  const float grown = (Length() - MIN_HAIR_HEIGHT) / (MAX_HAIR_HEIGHT - MIN_HAIR_HEIGHT);
  Object().SetPivot({Object().Pivot().x, std::lerp(MAX_Y_PIVOT, MIN_Y_PIVOT, grown)});
}

void NoodleHair::RandomFlip() { Object().SetScale({Random::Int(0, 100) < 50 ? -1 : 1, 1}); }

bool NoodleHair::IsTouchingHair(Vec2 point) const {
  // A shaved strand has no height, so its stubble is what can still be touched.
  return Hair::IsTouchingHair(point) || bristleImage->Object().Area().Contains(point);
}

bool NoodleHair::Curl(CurlState style) {
  // Starts only when no tween is on the strand: repeated calls under a held tool don't restart the
  // wiggle, and originalAngle is not taken in the middle of a turn.
  if (Tweens::On(Object()).empty()) {
    originalAngle = Object().Angle();
    Object().SetAngle(originalAngle - kWiggleDegrees);
    _wiggleTweenId = Tweens::RotateTo(Object(), originalAngle + kWiggleDegrees, Space::Local,
                                      {.seconds = kWiggleLegSeconds.back(),
                                       .ease = Ease::Linear,
                                       .loop = Tweens::Loop::PingPong,
                                       .on_complete = [this] { DetermineNextTweenRound(); }});
  }
  // The answer tells of a change of style only; the wiggle may have started even when it is false.
  if (std::exchange(curlState, style) == style) return false;
  highlightsImage->sprite = Highlights();
  hairImage->sprite = SpriteSet().at(currentItemId);
  // The width follows the new picture, while the length stays as it was cut.
  Object().SetExtent({hairImage->sprite->size.x, Length()});
  return true;
}

void NoodleHair::DetermineNextTweenRound() {
  const Vec2 finger = Object().ToLocal(Screen::ToWorld(Input::PointerPosition()));
  if (Input::PointerHeld() && IsTouchingHair(finger)) {
    // Drawing one of the two leg times anew keeps the wiggle uneven.
    Tweens::SetDuration(_wiggleTweenId, AnyOf(kWiggleLegSeconds));
  } else {
    StopWiggle();
  }
}

void NoodleHair::StopWiggle() {
  // Without a running wiggle originalAngle may be out of date, and restoring it would undo later
  // combing.
  if (!Tweens::Running(_wiggleTweenId)) return;
  Tweens::Stop(Object());
  Object().SetAngle(originalAngle);
}

bool NoodleHair::CutHair(Vec2 tool_point) {
  const float length = Length();
  // A second cut has to wait, as the length is still moving toward the first one's target.
  if (length <= MIN_HAIR_HEIGHT || BehindHead(tool_point) || Tweens::Running(cutHairTweenId))
    return false;
  const float target = std::clamp(Object().ToLocal(tool_point).y, MIN_HAIR_HEIGHT, length);
  // From 200, a cut at 195 would take only 5 and is refused. A cut down to the minimum always
  // passes: from 65, a point at 40 is clamped to 60 and takes the last 5.
  if (target > MIN_HAIR_HEIGHT && length - target < kSmallestCut) return false;

  cutHairTweenId = Tweens::Value(Object(), length, target, [this](float now) { SetLength(now); },
                                 {.seconds = kCutSeconds, .ease = Ease::Linear});
  SetPivot();
  return true;
}

bool NoodleHair::ShaveHair() {
  if (Length() == 0) return false;
  RemoveAtRoot();
  if (PlayScene::Current->IsTouchingHead(Object().WorldPosition()))
    bristleImage->Object().Activate();
  // Must follow RemoveAtRoot, which saves the angle that this line overwrites.
  Object().SetWorldAngle(0);
  return true;
}

bool NoodleHair::RazorShaveHair() {
  if (SceneObject& stubble = bristleImage->Object(); stubble.Active()) {
    stubble.Deactivate();
    // Replaces the angle that ShaveHair saved with the one the stubble has now.
    growRotation = Object().WorldAngle();
    return true;
  }
  if (Length() == 0) return false;
  RemoveAtRoot();
  return true;
}

void NoodleHair::RemoveAtRoot() {
  Tweens::Stop(Object());  // A cut that is still running would bring the length back.
  growRotation = Object().WorldAngle();
  SetLength(0);
  RemoveBubbles();
  // Keeps shaved strands at the low end, where ReturnAmongSiblings takes a sibling without height
  // as the end of its search.
  Object().SetSiblingIndex(0);
}

bool NoodleHair::GrowHair() {
  // Has to come before SetLength, since a length of 0 is the only sign that the strand was
  // removed.
  if (Length() == 0) {
    Object().SetWorldAngle(growRotation);
    ReturnAmongSiblings();
  }
  // From 0 the step is clamped up to 60, so a strand reappears at its shortest; 293 becomes 295,
  // after which there is no change and the answer is false.
  const float length = std::clamp(Length() + kGrowthStep, MIN_HAIR_HEIGHT, MAX_HAIR_HEIGHT);
  if (length == Length()) return false;
  SetLength(length);
  SetPivot();
  bristleImage->Object().Deactivate();
  return true;
}

void NoodleHair::ReturnAmongSiblings() {
  const SceneObject& layer = *Object().Parent();
  int below = layer.ChildCount() - 1;
  // Walks down from the highest sibling, past those whose indexBeforeCut is equal or greater. If
  // none stops it, below ends at -1 and the index becomes 0.
  for (; below >= 0; --below) {
    const SceneObject& sibling = layer.Child(below);
    if (&sibling == &Object()) continue;
    if (sibling.Height() == 0 || sibling.Get<Hair>()->indexBeforeCut < indexBeforeCut) break;
  }
  Object().SetSiblingIndex(below + 1);
}

void NoodleHair::DragHair(Vec2 movement, Vec2 tool_point) {
  if (movement == Vec2(0) || Length() == 0 || BehindHead(tool_point)) return;
  const float angle = Object().WorldAngle();
  // Moving 0.5 units in a frame of 0.02 s turns the strand 0.5 * 10 * 0.02 = 0.1 of the way; the
  // cap keeps a fast stroke from overshooting.
  const float share = std::min(glm::length(movement) * kCombRate * Clock::Delta(), 1.0f);
  // At angle 0 the strand points up, hence the 90 degrees between its angle and the stroke's
  // direction.
  Object().SetWorldAngle(angle + SignedAngle(AngleOf(movement) - 90 - angle) * share);
  RandomFlip();
  if (!bubbleClones.empty()) {
    KivoCore::Utils::SetTimer(*this, kCombedBubbleSeconds, [this] { RemoveBubblesAnim(); });
  }
}

void NoodleHair::SetHairDrayer(Vec2 tool_point) {
  if (Length() == 0) return;
  Object().SetWorldAngle(AngleOf(tool_point - Object().WorldPosition()) + 90);
  RandomFlip();
  RemoveBubblesAnim();
}

void NoodleHair::Shower() {
  Tweens::RotateTo(Object(), kHangingDegrees, Space::World, {.seconds = kShowerSeconds});
  RemoveBubblesAnim();
}

void NoodleHair::Soap(Vec2 tool_point) {
  // The length check also guards the division by Length() for the anchor below.
  if (Length() == 0 || BehindHead(tool_point)) return;
  const Vec2 scatter{Random::Float(-kBubbleScatter, kBubbleScatter),
                     Random::Float(-kBubbleScatter, kBubbleScatter)};
  const Vec2 place = Object().ToLocal(tool_point + scatter);

  SceneObject& bubble = Sprites().bubble.Spawn(Object());
  // Anchored at its height on the strand, so that it keeps its place when the length changes.
  bubble.SetAnchor({0.5f, place.y / Length()});
  bubble.SetExtent(Vec2(AnyOf(bubbleSizes)));
  bubble.SetPosition(place);
  bubble.SetWorldAngle(0);
  Tweens::ColorFrom(bubble, kWhite.WithAlpha(0), {.seconds = kBubbleFadeSeconds});

  bubbleClones.emplace_back(bubble);
  // The twelfth bubble pushes out the oldest, which lives on for a second but leaves the list at
  // once, so later removals don't touch it.
  if (bubbleClones.size() > kMostBubbles) {
    bubbleClones.front()->DestroyAfter(kSpareBubbleSeconds);
    bubbleClones.pop_front();
  }
}

void NoodleHair::RemoveBubblesAnim() {
  for (const Ref<SceneObject>& bubble : bubbleClones) {
    Tweens::ScaleTo(*bubble, Vec2(0), {.seconds = kBubbleFadeSeconds, .ease = Ease::EaseInOutSine});
    // Destroyed just as the shrinking ends. The list is emptied right away, so new soap starts a
    // fresh one.
    bubble->DestroyAfter(kBubbleFadeSeconds);
  }
  bubbleClones.clear();
}

void NoodleHair::RemoveBubbles() {
  for (const Ref<SceneObject>& bubble : bubbleClones) bubble->Destroy();
  bubbleClones.clear();
}
