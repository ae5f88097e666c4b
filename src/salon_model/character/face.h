#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"

struct AnimationObject {
  void Describe(engine::Fields& fields);
  /// Sprite names, as they are for the first character.
  std::vector<std::string> frames;
  float delay = 0;  // seconds
};

struct AnimationCollection {
  void Describe(engine::Fields& fields);
  AnimationObject blink, surprised, happy, hairDry, relaxing, eyebrows;
};

struct AnimationData {
  void Describe(engine::Fields& fields) { fields.Add("animations", animations); }
  AnimationCollection animations;
};

/// A face that is animated frame by frame, for a character without a skeleton. The animator on its
/// object calls the operations with the index of a frame.
class Face : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// From the idle face it acts at once, with the sound event of the same name; from any other it
  /// acts a second later, silently.
  void SetTrigger(const std::string& trigger);
  /// Going idle under a held finger locks the face for good.
  void Idol();
  void BackToNormal();
  void FreezeAndSmile();

  void Blink(int i) { SetFaceSprite(Frames().blink.frames.at(i)); }
  void Surprised(int i);
  void HairDry(int i) { ShowClosingEyes(Frames().hairDry, i); }
  void Relaxing(int i) { ShowClosingEyes(Frames().relaxing, i); }
  void Happy(int i) { ShowClosingEyes(Frames().happy, i); }

  void SetFaceSprite(const std::string& name);
  void SetEyebrowsSprite(const std::string& name);

  bool LockIdol = false;

 private:
  void OnCreate() override;
  const AnimationCollection& Frames() const { return animationData.animations; }
  void Fire(const std::string& trigger);
  void ShowClosingEyes(const AnimationObject& animation, int i);
  void ShowEyes(bool open);
  engine::Sprite FrameOf(std::string name, const std::string& character) const;

  /// The folder of the frames, and the text resource that lists them.
  std::string faceAtlas, animationsJson;
  engine::Ref<engine::Image> face, eyebrows, pupils, headBack_white;
  engine::Sprite happyFace;
  std::string characterName;
  AnimationData animationData;
  std::string currentTrigger = "Idol";
};
