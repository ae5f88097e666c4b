#pragma once

#include "engine/ui/text/text.h"

/// A text bent along a circle whose centre lies below it.
class CurvedText : public engine::Text {
 public:
  void Describe(engine::Fields& fields) override;
  void Draw(engine::Batch& batch) override;

  float circumference() const;

  /// The circle's radius is their product; at 0 the text is straight.
  float radius = 0, scaleFactor = 1;

 private:
  void ModifyMesh(std::span<engine::Quad> quads) override;

  float _bent_radius = 0;
};
