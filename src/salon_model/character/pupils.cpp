/*
 * Shifts an object a little way toward the held finger and tweens it back to rest when the finger
 * lifts. A frame takes at most one branch: a release is handled whatever Active says, while a
 * press or a hold needs Active. The press stops a return glide that is still running, so that it
 * doesn't pull against the hold.
 */
#include "salon_model/character/pupils.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/input.h"
#include "engine/motion/tweens.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

const ComponentType<Pupils> kType;

// How far the pupils move for each unit of the finger's distance.
constexpr float kSidewaysGain = 0.025f, kDownwardGain = 0.06f, kUpwardGain = 0.003f;
constexpr float kLowestLook = -4.7f;  // world units below the eyes
constexpr float kFollowRate = 15;     // a second
constexpr float kReturnSeconds = 0.2f;

}  // namespace

void Pupils::OnFrame() {
  if (Input::PointerWentUp()) {
    Active = false;
    BackToStartPosition();
  } else if (Active && Input::PointerWentDown()) {
    StopBackToStartPosition();
  } else if (Active && Input::PointerHeld()) {
    LookAt(Screen::ToWorld(Input::PointerPosition()));
  }
}

void Pupils::LookAt(Vec2 world_point) {
  const Vec2 rest = Object().Parent()->ToWorld(startLocalPosition);
  const Vec2 away = world_point - rest;
  // A finger 10 units below gives max(-10, -4.7) * 0.06 = -0.282, and one 10 units above gives
  // 0.03.
  const Vec2 shift(away.x * kSidewaysGain, away.y < 0
                                               ? std::max(away.y, kLowestLook) * kDownwardGain
                                               : away.y * kUpwardGain);
  // Capped at 1, or a frame longer than 1/15 s would carry the mix past its goal.
  const float catch_up = std::min(kFollowRate * Clock::Delta(), 1.0f);
  Object().SetWorldPosition(glm::mix(Object().WorldPosition(), rest + shift, catch_up));
}

void Pupils::BackToStartPosition() {
  Tweens::MoveTo(Object(), startLocalPosition, Tweens::Space::Local, {.seconds = kReturnSeconds});
}

void Pupils::StopBackToStartPosition() { Tweens::Stop(Object()); }
