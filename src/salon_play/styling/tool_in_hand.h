#pragma once

#include "engine/motion/particles.h"
#include "engine/scene/template.h"
#include "salon_play/styling/tool_table.h"

/// The particle templates of the tools.
struct ToolParticles {
  void Describe(engine::Fields& fields);
  engine::Template sprayParticles, showerParticles, scisorsParticles, hairDrayerParticles,
      changeHairShapeParticles;
};

/// The picture of a tool, from a press to its release: it follows the finger, leans towards the
/// face, and knows where its working end is.
class ToolInHand : public engine::Component {
 public:
  struct Grip {
    ToggleItemKind kind = ToggleItemKind::None;
    int spray_id = 0;
    /// It was dragged out of the strip, and keeps the grip that it had there.
    bool from_strip = false;
    engine::Ref<engine::SceneObject> face;
    ToolParticles particles;
  };

  /// Empty for a spray whose colours are unknown.
  static engine::Ref<ToolInHand> Take(Grip grip, engine::SceneObject& parent, engine::Vec2 pointer);
  void Follow(engine::Vec2 pointer);
  /// Its particles stay to die away.
  void PutDown();

  const Grip& Held() const { return _grip; }
  /// In the world.
  engine::Vec2 HotSpot() const;
  /// The dryer's wind, which waits for this.
  void Blow();
  void PlayChangeHairShapeParticles();

 private:
  void Furnish();
  void MakeTip();
  engine::Routine ToolAnimation(std::string second_sprite);
  void AngleBottle(float degrees_from_face, float added_angle);
  void AngleDryer(float degrees_from_face);

  Grip _grip;
  /// From the finger to the picture.
  engine::Vec2 _itemOffset{0};
  engine::Ref<engine::SceneObject> pointerObject;
  engine::Ref<engine::ParticleSystem> changeHairShapeParticlesClone;
};
