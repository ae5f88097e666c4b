#pragma once

#include "engine/ui/layout_sizes.h"

namespace engine {

/// Gives its object the size that its text or group asks for. It grows away from the pivot.
class ContentFitter : public LayoutDriver {
 public:
  enum class Fit { Free, Min, Preferred };

  void Describe(Fields& fields) override;
  void Arrange(Axis axis) override { SetExtentAlong(Object(), axis, Wanted(axis)); }
  float Wanted(Axis axis) const;

  Fit width = Fit::Free;
  Fit height = Fit::Free;
};

/// Keeps its object's shape.
class AspectFitter : public LayoutDriver {
 public:
  enum class Mode { HeightFromWidth, WidthFromHeight, InsideParent, CoverParent };

  void Describe(Fields& fields) override;
  void Arrange(Axis axis) override;

  Mode mode = Mode::InsideParent;
  /// Width over height.
  float ratio = 1;
};

}  // namespace engine
