/*
 * Disables the object's particle system and drives it by hand: OnAnimate advances it by real time,
 * and Draw turns each particle into a quad tinted with this graphic's colour. Each quad shows one
 * frame of the sheet, picked by the particle's age. Without a particle system on the object,
 * nothing is drawn.
 */
#include "shell/widgets/ui_particle_system.h"

#include <cmath>

#include "engine/base/clock.h"

using namespace engine;

namespace {
const ComponentType<UIParticleSystem> kType;
}  // namespace

void UIParticleSystem::TextureSheetAnimation::Describe(Fields& fields) {
  fields.Add("tilesAcross", tilesAcross);
  fields.Add("tilesDown", tilesDown);
  fields.Add("frameOverTime", frameOverTime);
  fields.Add("cycleCount", cycleCount);
  fields.Add("startFrame", startFrame);
}

Box UIParticleSystem::TextureSheetAnimation::FrameOf(
    const ParticleSystem::Particle& particle) const {
  // Counts below 1 become 1, so that the remainder and the divisions below are defined.
  const Size tiles = glm::max(Size(tilesAcross, tilesDown), 1);
  const int count = tiles.x * tiles.y;
  const float life = particle.age / particle.lifetime;
  const float played = frameOverTime.At(life, life) * cycleCount * static_cast<float>(count);
  const float start = std::floor(std::lerp(startFrame.x, startFrame.y, particle.variety));
  // Wraps past the last frame: with 8 frames, one cycle, an even curve, half a life gone and a
  // start at 6, 6 + 4 = 10 gives frame 2.
  const int frame = std::max(static_cast<int>(start + played), 0) % count;
  // Frames count from the top but texture rows from the bottom: in 4 by 2 tiles, frame 1 lies in
  // column 1 of row 1, and frame 5 in column 1 of row 0.
  const Size corner(frame % tiles.x, tiles.y - 1 - frame / tiles.x);
  return {Vec2(corner) / Vec2(tiles), Vec2(corner + 1) / Vec2(tiles)};
}

void UIParticleSystem::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("particleSprite", particleSprite);
  fields.Add("textureSheetAnimation", _textureSheetAnimation);
}

void UIParticleSystem::OnCreate() {
  _particleSystem = Object().Get<ParticleSystem>();
  if (!_particleSystem) return;
  _particleSystem->SetEnabled(false);
  if (_particleSystem->sprite) particleSprite = _particleSystem->sprite;
  _particleSystem->sprite = particleSprite;  // It shapes the quads by what the sprite fills.
}

void UIParticleSystem::OnAnimate() {
  if (_particleSystem) _particleSystem->Advance(Clock::RealDelta());
}

Box UIParticleSystem::Area() const {
  return _particleSystem ? _particleSystem->Area() : Graphic::Area();
}

void UIParticleSystem::Draw(Batch& batch) {
  if (!_particleSystem || (!particleTexture && !particleSprite)) return;
  const TexturePtr& texture = particleTexture ? particleTexture : particleSprite->texture;
  const Box uv = particleTexture ? SpriteData().uv : particleSprite->uv;
  for (const ParticleSystem::Particle& particle : _particleSystem->Particles()) {
    const Box frame = _textureSheetAnimation.FrameOf(particle);
    // The frame's fractions are mapped into the sprite's own area, so the sheet may be just a part
    // of its texture.
    Quad quad = _particleSystem->QuadOf(particle, {uv.At(frame.min), uv.At(frame.max)});
    for (Vertex& corner : quad) corner.color = corner.color * color;
    batch.Add(texture, quad);
  }
}
