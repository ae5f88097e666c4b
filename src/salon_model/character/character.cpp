/*
 * Drives the character's skeleton animations and finds what she wears. One looping idle is the
 * resting state; expressions, looks and idle breaks play once over it, and their completion
 * handler returns her to a loop. LockAnimationState holds back expressions and breaks, while
 * _notTriggeredActionTime measures how long she has been left alone.
 */
#include "salon_model/character/character.h"

#include "core/utils/timers.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/input.h"
#include "engine/render/sprite_view.h"
#include "salon_model/character/pupils.h"
#include "salon_model/play_scene.h"
#include "salon_model/sounds.h"

using namespace engine;

namespace {

const ComponentType<Character> kType;

constexpr const char* kIdle = "1. Idle";
constexpr float kShortestIdleSeconds = 9, kLongestIdleSeconds = 12;
constexpr float kFreezeDelaySeconds = 0.22f;

}  // namespace

void Character::Describe(Fields& fields) {
  fields.Add("dress", dress);
  fields.Add("earings", earings);
  fields.Add("_body", _body);
  fields.Add("_head", _head);
  fields.Add("_hairsBack", _hairsBack);
  fields.Add("_hairsFront", _hairsFront);
  fields.Add("LockAnimationState", LockAnimationState);
}

void Character::SetSkeletonData(const std::string& path) {
  // The rig goes in first, because the pupils slot and the idle animation belong to it.
  skeletonAnimation->SetRig(LoadRig(path));
  skeletonAnimation->Slot("pupils").Add<Pupils>();
  SetIdle();
}

Ref<SceneObject> Character::FindAccessory(std::string_view itemName,
                                          std::string_view spriteName) const {
  // Only direct children of the two anchors are searched, and a child without a view or sprite is
  // skipped.
  for (const SceneObject* anchor : {&Head(), &Body()}) {
    for (const Ref<SceneObject>& worn : anchor->Children()) {
      const Ref<SpriteView> view = worn->Get<SpriteView>();
      if (worn->name == itemName && view && view->sprite && view->sprite->name == spriteName)
        return worn;
    }
  }
  return {};
}

void Character::OnFrame() {
  if (LockAnimationState) {
    // Time spent locked doesn't count, so after the unlock she waits the full interval again.
    _notTriggeredActionTime = 0;
    return;
  }
  // Drawn once per break and kept until it is reached; a new draw each frame would skew the wait.
  if (!_nextIdleBreakTime)
    _nextIdleBreakTime = Random::Float(kShortestIdleSeconds, kLongestIdleSeconds);
  _notTriggeredActionTime += Clock::Delta();
  if (_notTriggeredActionTime < *_nextIdleBreakTime) return;

  _nextIdleBreakTime.reset();
  _notTriggeredActionTime = 0;
  // The upper bound is excluded, so left, right and attitude each get one draw in three.
  switch (Random::Int(0, 3)) {
    case 0:
      return LookLeft(false);
    case 1:
      return LookRight(false);
    default:
      return Attitude();
  }
}

void Character::SetIdle() { skeletonAnimation->Play(kIdle, true); }

void Character::SetIdleHairDry() { skeletonAnimation->Play("6. Hair_Dry_Idle", true); }

void Character::SetIdleIfNeeded() {
  // One-shot animations are left alone, since their completion picks the next loop.
  if (skeletonAnimation->Current()->loop && !Idling()) SetIdle();
}

void Character::Attitude() {
  if (!PlayScene::Current) return;
  switch (static_cast<GameTheme>(PlayScene::Current->CharacterID)) {
    case GameTheme::Paris:
      return PlayOnce("14. Attitude");
    case GameTheme::Candy:
      return PlayOnce("15. Attitude");
    case GameTheme::Malibu:
    case GameTheme::Kitty:
    case GameTheme::Panda:
      return PlayOnce(Random::Int(0, 2) == 1 ? "15. Attitude2" : "14. Attitude");
  }
}

// Unlike Express, this neither asks for idling nor respects an existing lock.
void Character::Look(const std::string& animation, bool lock) {
  if (lock) LockAnimationState = true;
  PlayOnce(animation);
}

void Character::Express(const Expression& expression, bool lock) {
  // A request during another animation is refused and also sets the lock, which holds off idle
  // breaks too.
  if (!Idling()) LockAnimationState = true;
  // With a refusal value of 30, draws 0 to 29 do nothing and leave the lock as it was.
  if (LockAnimationState || Random::Int(0, 100) < expression.refusals_in_100) return;
  LockAnimationState = lock;
  _notTriggeredActionTime = 0;
  Sounds::PlayVoice(expression.voice);
  PlayOnce(expression.animation);
}

void Character::PlayOnce(const std::string& animation) {
  skeletonAnimation->Play(animation, false).on_complete.Subscribe(*this, [this, animation] {
    OnCompleteNonLoopTrack(animation);
  });
}

void Character::OnCompleteNonLoopTrack(const std::string& animation) {
  // The hair-dry opening runs on into its loop only while the pointer is still held.
  animation == kHairDry&& Input::PointerHeld() ? SetIdleHairDry() : SetIdle();
}

bool Character::Idling() const { return skeletonAnimation->Current()->animation == kIdle; }

void Character::SetFreezeAndSmile() {
  LockAnimationState = true;
  // Subscribed before Play so that a disposal caused by the switch is not missed. The handler
  // removes itself at its first call, so the freeze is scheduled once.
  skeletonAnimation->on_entry_disposed.Subscribe(*this, [this] {
    skeletonAnimation->on_entry_disposed.Unsubscribe(*this);
    KivoCore::Utils::SetTimer(*this, kFreezeDelaySeconds, [this] {
      skeletonAnimation->timeScale = 0;
      HandOver();
    });
  });
  skeletonAnimation->Play("2. Idle_Smile", false);
}

void Character::HandOver() {
  // The exchange yields the old flag: the first call finds false and only sets it, the second
  // finds true and removes the component.
  if (std::exchange(CanDestroy, true)) Remove();
}
