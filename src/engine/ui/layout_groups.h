#pragma once

#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/layout_sizes.h"

namespace engine {

/// Places the active children of its object, which it anchors to its upper left corner. Their
/// scales and angles play no part.
class LayoutGroup : public LayoutDriver, public LayoutSource {
 public:
  void Describe(Fields& fields) override;

  Insets padding;
  Alignment alignment = Alignment::MiddleCenter;

 protected:
  std::vector<Ref<SceneObject>> Members() const;
  float Padding(Axis axis) const;
  /// The object's extent less the padding.
  float Room(Axis axis) const { return Object().Extent()[axis] - Padding(axis); }
  /// Where something of that length begins once aligned, from the left or the top.
  float AlignedStart(Axis axis, float length) const;
  static void Place(SceneObject& child, Axis axis, float start, float length);
};

/// A row or a column.
class LineLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  LayoutSizes Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

  float spacing = 0;
  /// The children get the size that they ask for, in place of keeping their own.
  bool controlWidth = false, controlHeight = false;
  /// The children share all the room. Those that keep their size are aligned within their share.
  bool expandWidth = false, expandHeight = false;

 protected:
  explicit LineLayout(Axis direction) : _direction(direction) {}

 private:
  bool Controls(Axis axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
  std::vector<LayoutSizes> SizesOf(const std::vector<Ref<SceneObject>>& members, Axis axis) const;
  LayoutSizes Total(const std::vector<LayoutSizes>& sizes, Axis axis) const;

  Axis _direction;
};

class HorizontalLayout : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(kHorizontal) {}
};

class VerticalLayout : public LineLayout {
 public:
  VerticalLayout() : LineLayout(kVertical) {}
};

/// Equal cells, filled row by row.
class GridLayout : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };

  void Describe(Fields& fields) override;
  LayoutSizes Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  Corner startCorner = Corner::UpperLeft;
  /// Fixes the number of columns, or else of rows. With neither, a row holds as many as fit.
  int columns = 0, rows = 0;

 private:
  /// The columns and rows that so many cells take.
  Size Shape(int count) const;
  float Length(Axis axis, int cells) const;
};

}  // namespace engine
