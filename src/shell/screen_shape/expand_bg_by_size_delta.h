#pragma once

#include "engine/scene/scene_object.h"

/// Makes its image cover a parent of the screen's shape, in the sprite's proportions. It waits
/// for the sprite when there is none yet.
class ExpandBgBySizeDelta : public engine::Component {
 private:
  void OnFirstFrame() override { Start(Expand()); }
  engine::Routine Expand();
};
