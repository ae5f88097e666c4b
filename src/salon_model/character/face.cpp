/*
 * Shows a face built from separate images: face, eyebrows, pupils and the white behind the eyes.
 * SetTrigger decides when an animation may start and passes it to the animator, while the frame
 * methods put numbered sprites on the images. Frame names are written for the first character and
 * rewritten for the current one when loaded.
 */
#include "salon_model/character/face.h"

#include "core/utils/timers.h"
#include "engine/data/resources.h"
#include "engine/input.h"
#include "engine/motion/animator.h"
#include "salon_model/play_scene.h"
#include "salon_model/sounds.h"

using namespace engine;

namespace {

const ComponentType<Face> kType;

constexpr const char* kIdleTrigger = "Idol";
constexpr std::string_view kFirstCharacter = "character01";
constexpr const char* kNormalFace = "character01_blink_00.png";
constexpr const char* kNormalEyebrows = "character01_eyebrows_00.png";
constexpr int kClosedEyesFrame = 2;
constexpr float kLateTriggerSeconds = 1;

void ShowFrame(Image& image, const Sprite& frame) {
  image.sprite = frame;
  // An empty frame clears the picture but keeps the old size and pivot.
  if (!frame) return;
  image.SizeToSprite();
  image.Object().SetPivot(frame->pivot);
}

}  // namespace

void AnimationObject::Describe(Fields& fields) {
  fields.Add("frames", frames);
  fields.Add("delay", delay);
}

void AnimationCollection::Describe(Fields& fields) {
  fields.Add("blink", blink);
  fields.Add("surprised", surprised);
  fields.Add("happy", happy);
  fields.Add("hairDry", hairDry);
  fields.Add("relaxing", relaxing);
  fields.Add("eyebrows", eyebrows);
}

void Face::Describe(Fields& fields) {
  fields.Add("faceAtlas", faceAtlas);
  fields.Add("animationsJson", animationsJson);
  fields.Add("face", face);
  fields.Add("eyebrows", eyebrows);
  fields.Add("pupils", pupils);
  fields.Add("headBack_white", headBack_white);
  // Registered by name next to the fields, so renaming an operation can break whatever calls it by
  // that name.
  fields.Operation("SetTrigger", this, &Face::SetTrigger);
  fields.Operation("Idol", this, &Face::Idol);
  fields.Operation("BackToNormal", this, &Face::BackToNormal);
  fields.Operation("FreezeAndSmile", this, &Face::FreezeAndSmile);
  fields.Operation("Blink", this, &Face::Blink);
  fields.Operation("Surprised", this, &Face::Surprised);
  fields.Operation("HairDry", this, &Face::HairDry);
  fields.Operation("Relaxing", this, &Face::Relaxing);
  fields.Operation("Happy", this, &Face::Happy);
}

void Face::OnCreate() {
  // Saved before a frame replaces it, because FreezeAndSmile shows this picture again.
  happyFace = face->sprite;
  // Padded to two digits: id 3 gives "character03".
  characterName = fmt::format("character{:02}", PlayScene::Current->CharacterID);
  animationData = FromJsonText<AnimationData>(Resources::Text(animationsJson).value_or(""));
}

// From idle a trigger fires at once, with its voice. From another state, including on the way back
// to idle, it fires a second later without one. currentTrigger stays unchanged during that second,
// so more requests can queue up.
void Face::SetTrigger(const std::string& trigger) {
  if (LockIdol || trigger == currentTrigger) return;
  if (currentTrigger == kIdleTrigger) {
    Fire(trigger);
    Sounds::PlayVoice(trigger);
  } else {
    KivoCore::Utils::SetTimer(*this, kLateTriggerSeconds, [this, trigger] { Fire(trigger); });
  }
}

void Face::Fire(const std::string& trigger) {
  // Compares again at firing time, so two timers waiting with the same trigger set off the
  // animator once.
  if (std::exchange(currentTrigger, trigger) != trigger) Object().Get<Animator>()->Trigger(trigger);
}

void Face::Idol() {
  SetTrigger(kIdleTrigger);
  // Locks only after the request, since SetTrigger ignores everything once LockIdol is set.
  if (Input::PointerHeld()) LockIdol = true;
}

void Face::BackToNormal() {
  SetEyebrowsSprite(kNormalEyebrows);
  SetFaceSprite(kNormalFace);
}

void Face::FreezeAndSmile() {
  // The animator stops first, so that it cannot replace the smile afterwards.
  Object().Get<Animator>()->SetEnabled(false);
  ShowEyes(true);
  ShowFrame(*face, happyFace);
}

void Face::Surprised(int i) {
  // One index serves both lists, so each needs an entry for it.
  SetFaceSprite(Frames().surprised.frames.at(i));
  SetEyebrowsSprite(Frames().eyebrows.frames.at(i));
}

void Face::ShowClosingEyes(const AnimationObject& animation, int i) {
  // On the closed frame the whites and pupils are hidden, as they are separate images that the
  // face sprite doesn't control.
  ShowEyes(i != kClosedEyesFrame);
  SetFaceSprite(animation.frames.at(i));
}

void Face::ShowEyes(bool open) {
  headBack_white->SetEnabled(open);
  pupils->SetEnabled(open);
}

void Face::SetFaceSprite(const std::string& name) {
  // Compared before the name is rewritten, so the test works for each character.
  if (name == kNormalFace) ShowEyes(true);
  ShowFrame(*face, FrameOf(name, characterName));
}

void Face::SetEyebrowsSprite(const std::string& name) {
  // The fifth character wears the third one's eyebrows.
  ShowFrame(*eyebrows,
            FrameOf(name, characterName == "character05" ? "character03" : characterName));
}

Sprite Face::FrameOf(std::string name, const std::string& character) const {
  if (const size_t at = name.find(kFirstCharacter); at != std::string::npos) {
    // For "character03", "character01_blink_00.png" becomes "character03_blink_00.png"; a name
    // without the prefix is loaded as it is.
    name.replace(at, kFirstCharacter.size(), character);
  }
  return Sprite::Load(faceAtlas + "/" + name);
}
