/*
 * Simulates particles in world space and draws them as sprite quads in the object's space. `Play`
 * only sets the emission going; `Advance`, called from `OnAnimate` or by an outside owner, ages
 * and moves what is alive, drops what has expired and then emits. `Draw` and `Area` map the world
 * positions back through the inverse of the object's transform, so the particles don't follow the
 * object when it moves.
 */
#include "engine/motion/particles.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace engine {
namespace {

const ComponentType<ParticleSystem> kType;

float Within(Vec2 range) { return Random::Float(range.x, range.y); }

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields.Add("sprite", sprite);
  fields.Add("startColor", startColor);
  fields.Add("maxParticles", maxParticles);
  fields.Add("playOnCreate", _playOnCreate);
  fields.Add("duration", _duration);
  fields.Add("rate", _rate);
  fields.Add("burst", _burst);
  fields.Add("lifetime", _lifetime);
  fields.Add("speed", _speed);
  fields.Add("size", _size);
  fields.Add("spin", _spin);
  fields.Add("direction", _direction);
  fields.Add("spread", _spread);
  fields.Add("radius", _radius);
  fields.Add("gravity", _gravity);
  fields.Add("drag", _drag);
  fields.Add("alongFlight", _alongFlight);
  fields.Add("sizeOverLife", _sizeOverLife);
  fields.Add("alphaOverLife", _alphaOverLife);
}

void ParticleSystem::OnCreate() {
  if (_playOnCreate) Play();
}

void ParticleSystem::OnAnimate() { Advance(Clock::Delta()); }

void ParticleSystem::Play() {
  _emitting = true;
  _emitted_for = 0;
  // The burst is owed rather than emitted here, so it appears at the next `Advance`.
  _owed = static_cast<float>(_burst);
}

void ParticleSystem::Advance(float seconds) {
  const float fall = _gravity * Object().WorldScale().x * seconds;
  // An exponential makes the loss the same however the time is cut into steps.
  const float kept_speed = std::exp(-_drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept_speed - Vec2(0, fall);
    particle.position += particle.velocity * seconds;
    particle.angle =
        _alongFlight ? AngleOf(particle.velocity) : particle.angle + particle.spin * seconds;
  }
  std::erase_if(_particles,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!_emitting) return;
  // Fractions carry over: 10 a second over 0.25 seconds owes 2.5, so two are born and 0.5 waits.
  // Particles refused at `maxParticles` are still paid for, so no backlog builds up.
  for (_owed += _rate * seconds; _owed >= 1; --_owed) Emit();
  _emitted_for += seconds;
  if (_duration > 0 && _emitted_for >= _duration) Stop();
}

void ParticleSystem::Emit() {
  if (std::ssize(_particles) >= maxParticles) return;
  const Affine& world = Object().World();
  const Vec2 outwards = DirectionOf(Random::Float(0, 360));
  const Vec2 heading = world.Direction(DirectionOf(_direction + Random::Float(-_spread, _spread)));
  // The lifetime is kept above 0 because `ColorOf` and `QuadOf` divide by it.
  _particles.push_back({
      .position = world.Point(outwards * Random::Float(0, _radius)),
      .velocity = heading * Within(_speed),
      .size = Within(_size) * Object().WorldScale().x,
      .angle = _alongFlight       ? AngleOf(heading)
               : _spin == Vec2(0) ? 0
                                  : Random::Float(0, 360),
      .spin = Within(_spin),
      .age = 0,
      .lifetime = std::max(Within(_lifetime), 0.001f),
      .color = startColor.At(Random::Float(0, 1)),
      .variety = Random::Float(0, 1),
  });
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  return particle.color * color *
         kWhite.WithAlpha(_alphaOverLife.At(particle.age / particle.lifetime, 1));
}

Quad ParticleSystem::QuadOf(const Particle& particle, const Box& uv) const {
  const float size = particle.size * _sizeOverLife.At(particle.age / particle.lifetime, 1);
  // The particle lies in the world, but the result is in the object's space.
  const Affine place =
      Object().World().Inverse() * Affine::From(particle.position, particle.angle, Vec2(size));
  const Box drawn = sprite ? sprite->drawn : Box{Vec2(0), Vec2(1)};
  // Shifted by half, so that the unit square has its centre on the particle.
  Quad quad = MakeQuad({drawn.min - 0.5f, drawn.max - 0.5f}, uv, ColorOf(particle));
  for (Vertex& vertex : quad) vertex.position = place.Point(vertex.position);
  return quad;
}

void ParticleSystem::Draw(Batch& batch) {
  if (!sprite) return;
  for (const Particle& particle : _particles)
    batch.Add(sprite->texture, QuadOf(particle, sprite->uv));
}

Box ParticleSystem::Area() const {
  // Starts as a point, so a system without particles has an empty area at its object. Padding by
  // the whole size leaves room for rotation: a square of 32 reaches about 22.6 from its centre.
  Box bounds{Object().WorldPosition(), Object().WorldPosition()};
  for (const Particle& particle : _particles) {
    bounds = bounds.Union({particle.position - particle.size, particle.position + particle.size});
  }
  return Object().World().Inverse().Bounds(bounds);
}

}  // namespace engine
