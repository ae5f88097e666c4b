#pragma once

#include <vector>

#include "salon_model/play_scene.h"
#include "salon_play/styling/head_of_hair.h"
#include "salon_play/styling/tool_in_hand.h"

/// What each tool does in a frame in which it is held: to the hair, with which sound, and how she
/// takes it.
class ToolRules {
 public:
  ToolRules(PlayScene& scene, HeadOfHair& hair) : _scene(scene), _hair(hair) {}

  void Begin(ToolInHand& tool, engine::Vec2 pointer);
  void Apply(engine::Vec2 pointer);

 private:
  using Rule = void (ToolRules::*)();
  static Rule RuleOf(ToggleItemKind kind);

  void FindTouchedHair();

  void ApplySoap();
  void ApplyShowerFaucet();
  void ApplyTowel() { Brush("Towelling Loop"); }
  void ApplyHairDrayer();
  void ApplyComb() { Brush("Combing"); }
  void ApplyScisors();
  void ApplyHairGrow();
  void ApplyRazor();
  void ApplyShaver();
  void ApplyCurlerBig() { Reshape(&Hair::SetBiglCurl, "Small Curl"); }
  void ApplyCurlerSmall() { Reshape(&Hair::SetSmallCurl, "Big Curl"); }
  void ApplyStraitener() { Reshape(&Hair::SetStraight, "Straighten"); }
  void ApplyHairSpray();

  void Brush(const char* sound);
  void Reshape(bool (Hair::*reshape)(), const char* sound);
  /// Tells whether any piece changed.
  bool Shave(bool (Hair::*shave)());
  /// Lets a copy of what lay above `height` fall.
  void PlayHairCutParticles(const Hair& piece, float preHeight, float height) const;
  engine::Routine StopShaveSoundsForTime(float seconds);

  PlayScene& _scene;
  HeadOfHair& _hair;
  engine::Ref<ToolInHand> _tool;
  engine::Vec2 _mousePosition{0}, lastTouchPosition{0};
  std::vector<Hair*> touchedHair;
  /// Seconds until a dryer that was dragged out of the strip blows.
  float _hairDrayDragDelayCounter = 0;
  bool stopCutSounds = false;
};
