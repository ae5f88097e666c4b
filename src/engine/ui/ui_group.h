#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Fades everything in and below its object, and can let the pointer pass through it.
class UiGroup : public Influencer {
 public:
  void Describe(Fields& fields) override;
  void Influence(DrawState& state) const override;

  float alpha = 1;
  bool touchable = true;
};

/// Cuts everything in and below its object, nested roots and sprites too, to the upright bounds of
/// its rectangle: for drawing and for the pointer.
class ClipMask : public Influencer {
 public:
  void Influence(DrawState& state) const override;
};

}  // namespace engine
