#pragma once

#include <optional>
#include <string>

#include "engine/motion/skeleton.h"

/// The girl on the chair: her expressions and idle breaks, and the anchors that carry her hair and
/// accessories. Her skeleton is on the same object.
class Character : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Builds her figure from "rigs/", with pupils that follow the finger, and starts her idling.
  void SetSkeletonData(const std::string& path);

  engine::SceneObject& Body() const { return *_body; }
  engine::SceneObject& Head() const { return *_head; }
  engine::SceneObject& HairsBack() const { return *_hairsBack; }
  engine::SceneObject& HairsFront() const { return *_hairsFront; }
  /// The worn thing with that object name and sprite name, on the head before the body.
  engine::Ref<engine::SceneObject> FindAccessory(std::string_view itemName,
                                                 std::string_view spriteName) const;

  void SetIdle();
  void SetIdleHairDry();
  /// Ends any other loop.
  void SetIdleIfNeeded();
  void LookLeft(bool lockState) { Look("11. Look_Left", lockState); }
  void LookRight(bool lockState) { Look("10. Look_Right", lockState); }
  void Attitude();

  // An expression starts only from idling, when she is not locked, and only most of the time.
  void SetRelaxed(bool lockState) { Express({30, "Relaxing", "9. Relaxed"}, lockState); }
  void SetHappySurprised() { Express({20, "Surprised", "4. Surprised_Happy"}); }
  void SetSurprised() { Express({20, "Surprised", "3. Surprised"}); }
  void SetVeryHappy() { Express({20, "Happy", "7. Very Happy"}); }
  void SetHairDry() { Express({20, "HairDry", kHairDry}); }
  void SetThoughtful() { Express({20, "HairDry", "8. Thoughtful"}); }

  /// Her last pose, which freezes after a moment.
  void SetFreezeAndSmile();
  /// Both the freeze and the snapshot scene call this when they are done with her. The second call
  /// removes this component, and the frozen figure stays.
  void HandOver();

  /// The object of the worn top.
  engine::Ref<engine::SceneObject> dress;
  /// While set she starts no expression or idle break. The play scene clears it at each release.
  bool LockAnimationState = false;
  bool CanDestroy = false;

 private:
  struct Expression {
    int refusals_in_100;
    const char* voice;
    const char* animation;
  };
  static constexpr const char* kHairDry = "5. Hair_Dry";

  void OnCreate() override { skeletonAnimation = Object().Get<engine::Skeleton>(); }
  void OnFrame() override;

  void Look(const std::string& animation, bool lock);
  void Express(const Expression& expression, bool lock = true);
  void PlayOnce(const std::string& animation);
  void OnCompleteNonLoopTrack(const std::string& animation);
  bool Idling() const;

  engine::Ref<engine::Skeleton> skeletonAnimation;
  engine::Ref<engine::SceneObject> earings, _body, _head, _hairsBack, _hairsFront;
  float _notTriggeredActionTime = 0;        // seconds
  std::optional<float> _nextIdleBreakTime;  // seconds
};
