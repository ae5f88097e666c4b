#pragma once

#include "engine/scene/component.h"

namespace KivoCore {

/// Brings the framework up: it creates the managers that don't exist yet and, in the first scene,
/// counts the launch and moves on.
class Loader : public engine::Component {
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace KivoCore
