/*
 * Cuts and grows a pony tail by its scale, between 0.6 and 1, where a strand changes its height. A
 * tool's distance from the anchor, divided by the reach measured at the first frame, is the scale
 * to cut to.
 */
#include "salon_model/hair/pony_tail_hair.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/tweens.h"

using namespace engine;

namespace {

const ComponentType<PonyTailHair> kType;

constexpr const char* kCutTween = "CutHairTween";
constexpr float kCutSeconds = 0.1f;
constexpr float kGrowthStep = 0.015f;

}  // namespace

void PonyTailHair::Describe(Fields& fields) {
  Hair::Describe(fields);
  fields.Add("_mode", _mode);
}

void PonyTailHair::OnFirstFrame() {
  const Box area = Object().Area();
  const float height = Object().Height();
  // The mean of the diagonal to the farther side and the height: 30 wide on that side and 40 high
  // gives (50 + 40) / 2 = 45.
  maxDistance = (std::hypot(std::max(-area.min.x, area.max.x), height) + height) / 2;
  Hair::OnFirstFrame();
}

const HairSprites::ById& PonyTailHair::SpriteSet() const {
  if (_mode == PontTailMode::Left) return Sprites().leftPonyTailsById;
  return _mode == PontTailMode::Right ? Sprites().rightPonyTailsById
                                      : Sprites().centerPonyTailsById;
}

bool PonyTailHair::CutHair(Vec2 tool_point) {
  if (BehindHead(tool_point)) return false;
  const float reach =
      glm::distance(Object().Offset(), Object().Parent()->ToLocal(tool_point)) / maxDistance;
  const float target = std::min(reach, Object().Scale().x);
  const bool cutting = std::ranges::count(Tweens::On(Object()), kCutTween, &Tweens::Info::name) > 0;
  // With a reach of 45, a point 36 away asks for 0.8; one beyond 45 misses, and one at 27 or
  // nearer would cut too short.
  if (reach > 1 || target <= MIN_HAIR_SCALE || cutting) return false;
  Tweens::ScaleTo(Object(), Vec2(target),
                  {.seconds = kCutSeconds, .ease = Ease::Linear, .name = kCutTween});
  return true;
}

bool PonyTailHair::GrowHair() {
  const float before = Object().Scale().x;
  Object().SetScale(std::clamp(before + kGrowthStep, MIN_HAIR_SCALE, MAX_HAIR_SCALE));
  // An exact comparison works, because at full scale the clamp returns the very same 1.
  return Object().Scale().x != before;
}
