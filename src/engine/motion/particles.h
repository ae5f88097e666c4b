#pragma once

#include <vector>

#include "engine/motion/curve.h"
#include "engine/render/drawable.h"

namespace engine {

/// Emits sprites from its object's origin, along the object's axes and at its scale. Once born they
/// fly on in world space, wherever the object goes.
class ParticleSystem : public Drawable {
 public:
  /// World units, degrees and seconds.
  struct Particle {
    Vec2 position, velocity;
    float size, angle, spin;
    float age, lifetime;
    Color color;
    /// Drawn once, from 0 to 1, for whoever varies the look from particle to particle.
    float variety;
  };

  void Describe(Fields& fields) override;
  void Draw(Batch& batch) override;
  Box Area() const override;

  /// Starts emitting, with a burst.
  void Play();
  /// Stops emitting; what is in the air lives on.
  void Stop() { _emitting = false; }
  bool Emitting() const { return _emitting; }
  bool Playing() const { return _emitting || !_particles.empty(); }

  /// For whoever takes over from a system that is switched off, which neither moves nor draws.
  void Advance(float seconds);
  const std::vector<Particle>& Particles() const { return _particles; }
  Color ColorOf(const Particle& particle) const;
  /// Its corners in the object's space.
  Quad QuadOf(const Particle& particle, const Box& uv) const;

  Sprite sprite;
  /// Each particle takes a random colour of it.
  Gradient startColor;
  int maxParticles = 200;

 private:
  void OnCreate() override;
  void OnAnimate() override;
  void Emit();

  bool _playOnCreate = true;
  /// Seconds of emission; without end when 0.
  float _duration = 0;
  float _rate = 0;  // particles a second
  int _burst = 0;
  /// Each a range to draw from.
  Vec2 _lifetime{1}, _speed{0}, _size{32}, _spin{0};
  /// Degrees in the object's space, and how far to either side of it.
  float _direction = 90, _spread = 180;
  float _radius = 0;
  /// Pulls down the screen, in the object's units a second squared.
  float _gravity = 0;
  /// The rate, per second, at which speed dies away.
  float _drag = 0;
  /// The sprite's x axis points along the flight, in place of any way.
  bool _alongFlight = false;
  /// Factors over the life, from 0 to 1.
  Curve<float> _sizeOverLife, _alphaOverLife;

  std::vector<Particle> _particles;
  bool _emitting = false;
  float _emitted_for = 0;  // seconds
  float _owed = 0;         // particles
};

}  // namespace engine
