#pragma once

#include "engine/motion/particles.h"
#include "engine/ui/graphic.h"

/// Takes over the particle system of its object: runs it in real time, and draws its particles as
/// a graphic, optionally from a sheet of frames.
class UIParticleSystem : public engine::Graphic {
 public:
  /// Equal frames, row by row from the upper left. A sheet is baked untrimmed.
  struct TextureSheetAnimation {
    void Describe(engine::Fields& fields);
    /// The frame's part of the sheet, as fractions from its lower left.
    engine::Box FrameOf(const engine::ParticleSystem::Particle& particle) const;

    int tilesAcross = 1, tilesDown = 1;
    /// From the share of a cycle that has passed to the share of the frames; even without keys.
    engine::Curve<float> frameOverTime;
    /// In one life.
    float cycleCount = 1;
    /// Each particle starts at a frame of its own, drawn from this range.
    engine::Vec2 startFrame{0};
  };

  void Describe(engine::Fields& fields) override;
  void Draw(engine::Batch& batch) override;
  engine::Box Area() const override;

  /// Drawn whole, in place of the sprite.
  engine::TexturePtr particleTexture;
  /// The particle system's own sprite, when it has one, replaces it.
  engine::Sprite particleSprite;

 private:
  void OnCreate() override;
  void OnAnimate() override;

  engine::Ref<engine::ParticleSystem> _particleSystem;
  TextureSheetAnimation _textureSheetAnimation;
};
