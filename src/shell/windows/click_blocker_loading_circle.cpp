#include "engine/base/clock.h"
#include "engine/scene/scene_object.h"

namespace KivoCore {
using namespace engine;

/// Turns its object clockwise, from upright each time it is shown.
class ClickBlockerLoadingCircle : public Component {
  static constexpr float kDegreesPerSecond = -100;

  void OnEnable() override { Object().SetAngle(0); }
  void OnFrame() override {
    Object().SetAngle(Object().Angle() + kDegreesPerSecond * Clock::Delta());
  }
};

namespace {
const ComponentType<ClickBlockerLoadingCircle> kType;
}

}  // namespace KivoCore
