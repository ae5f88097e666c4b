/*
 * Runs the held tool's effect on the hair, once per call of Apply. Begin must come first: it
 * stores the tool and the pointer from which the first Apply measures its drag. Apply shifts the
 * old pointer into lastTouchPosition, lets FindTouchedHair refill touchedHair, then runs the
 * member function that RuleOf gives for the tool's kind. The list holds plain pointers and is
 * rebuilt on each call. The rules answer with sounds, her mood and sometimes particles, and those
 * that wet, brush or blow the hair sort it afterwards.
 */
#include "salon_play/styling/tool_rules.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "salon_model/hair/noodle_hair.h"
#include "salon_model/sounds.h"
#include "salon_model/sprays/spray_info.h"

using namespace engine;
using KivoCore::SoundManager;
using Kind = ToggleItemKind;

namespace {

constexpr float kDryerDelaySeconds = 1;
constexpr const char* kShaverCutting = "Electric Shaver Cutting";

constexpr float kHairLayerScale = 2;
// The piece outlives its fall by 0.25 seconds, so the tweens and the fade end before it is
// destroyed.
constexpr float kFallSeconds = 0.75f, kFallenLifeSeconds = 1;
/// Where a falling piece ends, in world units from where it began.
constexpr Box kFallTargets{{-2, -7}, {2, -5}};

bool ChannelIdle() { return !SoundManager::instance->IsPlaying(Sounds::kMainChannel); }

void PlayWhenIdle(const char* clip) {
  if (ChannelIdle()) Sounds::Play(clip);
}

/// A solid spray of several colours stripes the hair by where each piece grows.
Color StripeOf(const SprayInfo::Colors& colors, const Hair& piece) {
  const Vec2 root = piece.Object().Position();
  const bool x_odd = static_cast<int>(root.x) % 2 != 0, y_odd = static_cast<int>(root.y) % 2 != 0;
  // More than three colours are drawn at random anew on each call, so a piece can change its
  // colour while the spray is held over it.
  if (colors.size() > 3) return colors[Random::Int(0, static_cast<int>(colors.size()))];
  // Even x takes colour 0; odd x takes 1 or, with y odd too, 2. A root at (3.7, 5) counts as (3,
  // 5) and gives 2, capped to 1 when there are only two colours.
  return colors[std::min<size_t>(x_odd ? 1 + y_odd : 0, colors.size() - 1)];
}

}  // namespace

ToolRules::Rule ToolRules::RuleOf(Kind kind) {
  static const std::map<Kind, Rule> kRules{
      {Kind::Soap, &ToolRules::ApplySoap},
      {Kind::ShowerFaucet, &ToolRules::ApplyShowerFaucet},
      {Kind::Towel, &ToolRules::ApplyTowel},
      {Kind::HairDrayer, &ToolRules::ApplyHairDrayer},
      {Kind::Comb, &ToolRules::ApplyComb},
      {Kind::Scisors, &ToolRules::ApplyScisors},
      {Kind::HairGrow, &ToolRules::ApplyHairGrow},
      {Kind::Razor, &ToolRules::ApplyRazor},
      {Kind::Shaver, &ToolRules::ApplyShaver},
      // The curlers are crossed; their pictures show the curl that each really makes.
      {Kind::CurlerSmall, &ToolRules::ApplyCurlerBig},
      {Kind::CurlerBig, &ToolRules::ApplyCurlerSmall},
      {Kind::Straitener, &ToolRules::ApplyStraitener},
      {Kind::HairSpray, &ToolRules::ApplyHairSpray},
  };
  return kRules.at(kind);
}

void ToolRules::Begin(ToolInHand& tool, Vec2 pointer) {
  _tool = tool;
  _mousePosition = pointer;
  _hairDrayDragDelayCounter = tool.Held().from_strip ? kDryerDelaySeconds : 0;
}

void ToolRules::Apply(Vec2 pointer) {
  lastTouchPosition = std::exchange(_mousePosition, pointer);
  FindTouchedHair();
  (this->*RuleOf(_tool->Held().kind))();
}

void ToolRules::FindTouchedHair() {
  touchedHair.clear();
  const Kind kind = _tool->Held().kind;
  const Vec2 hot_spot = _tool->HotSpot();
  // The dryer needs no list, as its rule goes through all the hair; a razor off the head touches
  // nothing.
  if (kind == Kind::HairDrayer || (kind == Kind::Razor && !_scene.IsTouchingHead(hot_spot))) return;

  for (const Ref<Hair>& hair : _hair.allHairs) {
    const SceneObject& piece = hair->Object();
    Vec2 point = hot_spot;
    if (kind == Kind::ShowerFaucet) {
      // Water reaches every root straight below it.
      if (hot_spot.y <= piece.ToWorld(piece.Area().min).y) continue;
      // Only the shower's x is kept: from (1, 5) over a piece at (1.2, 2) the tested point is (1,
      // 2), however high the water starts.
      point.y = piece.WorldPosition().y;
    }
    if (hair->IsTouchingHair(piece.ToLocal(point))) touchedHair.push_back(hair.Get());
  }
}

void ToolRules::ApplySoap() {
  if (touchedHair.empty()) return;
  PlayWhenIdle("Shampooing Loop");
  _scene.Character().SetRelaxed(true);
  for (Hair* hair : touchedHair) hair->Soap(_tool->HotSpot());
}

void ToolRules::ApplyShowerFaucet() {
  PlayWhenIdle("Washing Hair Loop");
  if (touchedHair.empty()) return;
  for (Hair* hair : touchedHair) hair->Shower();
  _hair.SortAllHair();
  _scene.Character().SetRelaxed(true);
}

void ToolRules::Brush(const char* sound) {
  if (touchedHair.empty()) return;
  PlayWhenIdle(sound);
  for (Hair* hair : touchedHair) hair->DragHair(_mousePosition - lastTouchPosition, _mousePosition);
  _hair.SortAllHair();
  _scene.Character().SetRelaxed(true);
}

void ToolRules::ApplyHairDrayer() {
  // Each held frame uses up some of the wait, without wind or sound. With frames of 0.25 seconds
  // four calls pass, and the fifth blows.
  if (_hairDrayDragDelayCounter > 0) {
    _hairDrayDragDelayCounter -= Clock::Delta();
    return;
  }
  _scene.Character().SetHairDry();
  _tool->Blow();
  PlayWhenIdle("Dryer Loop 2");
  for (const Ref<Hair>& hair : _hair.allHairs) hair->SetHairDrayer(_mousePosition);
  _hair.SortAllHair();
}

void ToolRules::ApplyScisors() {
  for (Hair* hair : touchedHair) {
    if (!hair->CutHair(_tool->HotSpot())) continue;
    if (ChannelIdle()) Sounds::PlayEvent("Cut Scissors");
    _scene.Character().SetSurprised();
    if (dynamic_cast<NoodleHair*>(hair)) {
      PlayHairCutParticles(*hair, hair->Object().Height(),
                           hair->Object().ToLocal(_tool->HotSpot()).y);
    }
  }
}

void ToolRules::ApplyHairGrow() {
  for (Hair* hair : touchedHair) {
    if (!hair->GrowHair()) continue;
    PlayWhenIdle("Lengther");
    _scene.Character().SetVeryHappy();
  }
}

bool ToolRules::Shave(bool (Hair::*shave)()) {
  bool changed = false;
  for (Hair* hair : touchedHair) {
    // Read before the shave, which may shorten the piece: the falling copy needs the old height,
    // and a piece that had none drops nothing.
    const float height = hair->Object().Height();
    if (!(hair->*shave)()) continue;
    changed = true;
    _scene.Character().SetSurprised();
    if (height > 0) PlayHairCutParticles(*hair, height, 0);
  }
  return changed;
}

void ToolRules::ApplyRazor() {
  if (Shave(&Hair::RazorShaveHair)) PlayWhenIdle("Razor Shave");
}

void ToolRules::ApplyShaver() {
  const bool cutting = Shave(&Hair::ShaveHair);
  // While the cutting clip lasts no other shaver sound starts here, though the touched hair has
  // already been shaved above.
  if (stopCutSounds) return;
  if (!cutting) return PlayWhenIdle("Electric Shaver Loop");
  Sounds::Play(kShaverCutting);
  _scene.Start(StopShaveSoundsForTime(SoundManager::instance->GetSoundLength(kShaverCutting)));
}

Routine ToolRules::StopShaveSoundsForTime(float seconds) {
  stopCutSounds = true;
  co_await Seconds(seconds);
  stopCutSounds = false;
}

void ToolRules::Reshape(bool (Hair::*reshape)(), const char* sound) {
  for (Hair* hair : touchedHair) {
    if (!(hair->*reshape)()) continue;
    PlayWhenIdle(sound);
    _scene.Character().SetHappySurprised();
    _tool->PlayChangeHairShapeParticles();
  }
}

void ToolRules::ApplyHairSpray() {
  PlayWhenIdle("Spray Long");
  _scene.Character().SetThoughtful();
  const int id = _tool->Held().spray_id;
  for (Hair* hair : touchedHair) {
    if (*SprayInfo::GetIsSolid(id)) {
      hair->SetHairColor(StripeOf(*SprayInfo::GetUseColors(id), *hair), _mousePosition);
    } else {
      hair->SetHairSprite(id, _mousePosition);
    }
  }
}

void ToolRules::PlayHairCutParticles(const Hair& piece, float preHeight, float height) const {
  SceneObject& copy = piece.Object().Copy(_scene.GameScreen());
  for (const Ref<SceneObject>& child : copy.Children()) {
    if (child->name == "Image") continue;
    child->Deactivate();
    child->Destroy();
  }
  // Before her, and behind the strip and the buttons.
  copy.SetSiblingIndex(_scene.Character().Object().Parent()->SiblingIndex() + 1);
  copy.SetScale(kHairLayerScale);
  // The copy gets the height passed in and is then filled from `height` up: 100 cut at 40 shows
  // the part from 40 to 100, and a shave passes 0 to drop it whole. The pivot goes to the middle
  // of the fill, so it must be set after it.
  copy.SetExtent({copy.Width(), preHeight});
  Hair& falling = *copy.Get<Hair>();
  falling.SetFillAmount(preHeight, height);
  falling.SetPivotInFillCenter();
  copy.SetWorldPosition(_mousePosition);
  copy.SetWorldAngle(piece.Object().WorldAngle());

  const float turns = Random::Float(-0.5f, 0.5f);
  const Vec2 fall = kFallTargets.At({Random::Float(0, 1), Random::Float(0, 1)});
  // The added part keeps the turn away from zero: -0.1 becomes -0.35 and 0.2 becomes 0.7, so the
  // result lies between -0.75 and -0.25 or between 0.5 and 1.
  Tweens::RotateBy(copy, turns + (turns < 0 ? -0.25f : 0.5f),
                   {.seconds = kFallSeconds, .ease = Ease::Linear});
  Tweens::MoveBy(copy, fall, Tweens::Space::World,
                 {.seconds = kFallSeconds, .ease = Ease::EaseInBack});
  falling.FadeOut(kFallSeconds, 0);
  copy.DestroyAfter(kFallenLifeSeconds);
}
