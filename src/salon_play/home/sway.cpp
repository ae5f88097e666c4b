#include <cmath>

#include "engine/base/clock.h"
#include "engine/scene/scene_object.h"

using namespace engine;

/// Swings its object for ever about the place, angle and scale that it starts with.
class Sway : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Add("seconds", _seconds);
    fields.Add("phase", _phase);
    fields.Add("move", _move);
    fields.Add("angle", _angle);
    fields.Add("scale", _scale);
  }

 private:
  void OnFirstFrame() override {
    _restOffset = Object().Offset();
    _restAngle = Object().Angle();
    _restScale = Object().Scale();
  }

  void OnAnimate() override {
    _phase = std::fmod(_phase + Clock::Delta() / _seconds, 1.0f);
    const Vec2 circle = DirectionOf(360 * _phase);
    Object().SetOffset(_restOffset + _move * circle);
    Object().SetAngle(_restAngle + _angle * circle.x);
    Object().SetScale(_restScale * (1.0f + _scale * circle.y));
  }

  float _seconds = 3;  // of one round
  float _phase = 0;    // rounds
  Vec2 _move{0};       // the half-axes of an ellipse
  float _angle = 0;
  Vec2 _scale{0};  // fractions of the scale at rest

  Vec2 _restOffset{0};
  float _restAngle = 0;
  Vec2 _restScale{1};
};

namespace {
const ComponentType<Sway> kType;
}
