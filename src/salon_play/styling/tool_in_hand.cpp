/*
 * Shows the held tool as a picture under the finger, from press to release. Take stores the grip,
 * then Furnish sets offset, turn, sprite and tip from the tool's table entry before Follow places
 * the picture for the first time. Each later Follow leans bottles and the dryer by where the face
 * is, and puts the picture at the pointer plus _itemOffset, which several steps rewrite. HotSpot
 * reads the placed picture, so it is current only after Follow. PutDown hands live particles to
 * the parent before it destroys the picture.
 */
#include "salon_play/styling/tool_in_hand.h"

#include "core/utils/loading.h"
#include "engine/motion/tweens.h"
#include "salon_model/assets_info.h"
#include "salon_model/sprays/hair_spray.h"
#include "salon_model/sprays/spray_info.h"

using namespace engine;
using KivoCore::Utils::LoadFromResources;
using Kind = ToggleItemKind;
using Tip = ToolSetup::Tip;

namespace {

constexpr float kSpriteSwapSeconds = 0.25f;
constexpr float kVibration = 2;  // screen units to each side
constexpr float kVibrationSeconds = 0.05f;
constexpr float kBottleLeanDegrees = 25;  // over a quarter turn round the face
constexpr float kShapeParticlesLingerSeconds = 1.5f;
/// The point of the dryer that a finger from the strip holds.
constexpr Vec2 kDryerHandle{97.5f, -35.5f};

struct TipParticles {
  Template ToolParticles::* source;
  float linger_seconds;
  /// Or what they have sent out fades away with them.
  bool stops = true;
};
const std::map<Tip, TipParticles> kTipParticles{
    {Tip::ShowerParticles, {&ToolParticles::showerParticles, 1}},
    {Tip::DryerParticles, {&ToolParticles::hairDrayerParticles, 1}},
    {Tip::ScissorsParticles, {&ToolParticles::scisorsParticles, 0.25f, false}},
    {Tip::SprayParticles, {&ToolParticles::sprayParticles, 0.25f}},
};

Gradient EqualSteps(const SprayInfo::Colors& colors) {
  Gradient gradient{.stepped = true};
  for (const Color& color : colors) {
    // Each colour's key lies at the end of its equal share: three colours give keys at 1/3, 2/3
    // and 1. The count must be read before the push.
    const auto step = static_cast<float>(gradient.colors.keys.size() + 1);
    gradient.colors.keys.push_back({step / static_cast<float>(colors.size()), color});
  }
  return gradient;
}

}  // namespace

void ToolParticles::Describe(Fields& fields) {
  fields.Add("sprayParticles", sprayParticles);
  fields.Add("showerParticles", showerParticles);
  fields.Add("scisorsParticles", scisorsParticles);
  fields.Add("hairDrayerParticles", hairDrayerParticles);
  fields.Add("changeHairShapeParticles", changeHairShapeParticles);
}

Ref<ToolInHand> ToolInHand::Take(Grip grip, SceneObject& parent, Vec2 pointer) {
  const Ref<SceneObject> picture = grip.kind == Kind::HairSpray
                                       ? HairSprayItemView::Spawn(grip.spray_id, parent)
                                       : SceneObject::Create("item", parent);
  if (!picture) return {};
  ToolInHand& tool = picture->Add<ToolInHand>();
  tool._grip = std::move(grip);
  tool.Furnish();
  tool.Follow(pointer);
  // A spray from the strip shows its grip there only; once it moves, it is held at the finger.
  if (tool._grip.kind == Kind::HairSpray && tool._grip.from_strip) tool._itemOffset = Vec2(0);
  return tool;
}

void ToolInHand::Furnish() {
  const ToolSetup& setup = SetupOf(_grip.kind);
  _itemOffset = _grip.from_strip ? setup.strip_offset : setup.press_offset;
  Object().SetAngle(setup.angle);
  Object().SetScale(setup.scale);
  if (_grip.kind != Kind::HairSpray) {
    Image& image = Object().Add<Image>();
    image.sprite = setup.sprite ? LoadFromResources<Sprite>(setup.sprite)
                                : AssetsInfo::LoadThumb(EnumName(_grip.kind));
    image.SizeToSprite();
  }
  if (setup.tip != Tip::None) MakeTip();
  if (setup.second_sprite) Start(ToolAnimation(setup.second_sprite));
  if (_grip.kind == Kind::Shaver) {
    // The tween only writes the offset, and the sway shows when Follow next places the picture.
    // Overwriting x loses nothing, as both of the shaver's offsets have x = 0.
    Tweens::Value(
        Object(), -kVibration, kVibration, [this](float x) { _itemOffset.x = x; },
        {.seconds = kVibrationSeconds, .ease = Ease::Linear, .loop = Tweens::Loop::PingPong});
  }
}

void ToolInHand::MakeTip() {
  const ToolSetup& setup = SetupOf(_grip.kind);
  pointerObject = setup.tip == Tip::Marker
                      ? SceneObject::Create("marker", Object())
                      : (_grip.particles.*kTipParticles.at(setup.tip).source).Spawn(Object());
  pointerObject->SetPosition(setup.hot_spot);
  if (setup.tip == Tip::SprayParticles) {
    pointerObject->Get<ParticleSystem>()->startColor =
        EqualSteps(*SprayInfo::GetUseColors(_grip.spray_id));
  }
}

Routine ToolInHand::ToolAnimation(std::string second_sprite) {
  const Ref<Image> image = Object().Get<Image>();
  for (Sprite other = LoadFromResources<Sprite>(second_sprite);;) {
    co_await Seconds(kSpriteSwapSeconds);
    std::swap(image->sprite, other);
    image->SizeToSprite();
  }
}

void ToolInHand::Follow(Vec2 pointer) {
  const ToolSetup& setup = SetupOf(_grip.kind);
  const float from_face = AngleOf(pointer - _grip.face->WorldPosition());
  // A tool that turns does so about the point that lies under the finger.
  const auto hold_by = [this](Vec2 point) {
    // Turns and scales the point as the picture now stands, then negates it, so this must run
    // after the angle and scale are set. Unturned at scale 1, the dryer's hot spot (-135, -63)
    // would give the offset (135, 63).
    _itemOffset = -Affine::From({}, Object().Angle(), Object().Scale()).Direction(point);
  };
  if (setup.bottle_angle) {
    AngleBottle(from_face, *setup.bottle_angle);
    if (!_grip.from_strip) hold_by(setup.hot_spot);
  } else if (_grip.kind == Kind::HairDrayer) {
    AngleDryer(from_face);
    hold_by(_grip.from_strip ? kDryerHandle : setup.hot_spot);
  }
  Object().SetPosition(Object().Parent()->ToLocal(pointer) + _itemOffset);
}

// Takes the nearer of two upright poses, 0 or 180, and shrinks the rest to 25 degrees per quarter
// turn. At 120 the rest is -60, so the picture turns to 180 - 16.7 = 163.3. A half turn with y
// flipped is a left-right mirror, so the bottle does not stand on its head.
void ToolInHand::AngleBottle(float degrees_from_face, float added_angle) {
  const float angle = PositiveAngle(degrees_from_face + added_angle);
  const bool mirrored = angle >= 90 && angle <= 270;
  const float upright = mirrored ? 180 : 0;
  Object().SetAngle(upright + SignedAngle(angle - upright) / 90 * kBottleLeanDegrees);
  Object().SetScale({1, mirrored ? -1 : 1});
}

// With the finger at 0 degrees from the face the angle is 330 and is used as it is; at 180 it is
// 150, which is mirrored and turned on to 240.
void ToolInHand::AngleDryer(float degrees_from_face) {
  const float angle = PositiveAngle(degrees_from_face - 30);
  const bool mirrored = angle > 55 && angle < 235;
  Object().SetAngle(mirrored ? angle + 90 : angle);
  Object().SetScale({1, mirrored ? -1 : 1});
}

// Without a tip the hot spot is added in the parent's space, so the picture's own turn doesn't
// move it.
Vec2 ToolInHand::HotSpot() const {
  if (pointerObject) return pointerObject->WorldPosition();
  return Object().Parent()->ToWorld(Object().Position() + SetupOf(_grip.kind).hot_spot);
}

void ToolInHand::Blow() {
  if (ParticleSystem& wind = *pointerObject->Get<ParticleSystem>(); !wind.Playing()) wind.Play();
}

// One clone serves the whole hold. It hangs on the parent, so it doesn't turn with the tool, and
// PutDown has to remove it separately.
void ToolInHand::PlayChangeHairShapeParticles() {
  Ref<ParticleSystem>& sparkles = changeHairShapeParticlesClone;
  if (!sparkles)
    sparkles =
        _grip.particles.changeHairShapeParticles.Spawn(Object().Parent()).Get<ParticleSystem>();
  sparkles->Object().SetWorldPosition(HotSpot());
  if (!sparkles->Emitting()) sparkles->Play();
}

void ToolInHand::PutDown() {
  const auto let_die_away = [this](SceneObject& particles, float seconds, bool stop) {
    particles.SetParent(Object().Parent());
    if (stop) particles.Get<ParticleSystem>()->Stop();
    particles.DestroyAfter(seconds);
  };
  if (changeHairShapeParticlesClone)
    let_die_away(changeHairShapeParticlesClone->Object(), kShapeParticlesLingerSeconds, true);
  if (const auto tip = kTipParticles.find(SetupOf(_grip.kind).tip); tip != kTipParticles.end()) {
    let_die_away(*pointerObject, tip->second.linger_seconds, tip->second.stops);
  }
  Object().Destroy();
}
