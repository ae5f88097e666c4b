/*
 * Sizes and places children in rows, columns and grids, one axis at a time. Measuring reports what
 * a group would like, and arranging divides the extent it actually has; both start from the same
 * member list, so they agree on who counts. Lines gather a size for each child and add them up
 * before sharing out the room, while grids only need the number of children. Either way a child's
 * rectangle is written in a single place, which leaves the other axis as it was.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>

#include "engine/ui/fitters.h"

namespace engine {
namespace {

const ComponentType<HorizontalLayout> kHorizontalLayout;
const ComponentType<VerticalLayout> kVerticalLayout;
const ComponentType<GridLayout> kGridLayout;

// Rounds up: 7 by 3 gives 3. The divisor must be positive.
int DivideUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
  fields.Add("padding", padding);
  fields.Add("alignment", alignment);
}

std::vector<Ref<SceneObject>> LayoutGroup::Members() const {
  std::vector<Ref<SceneObject>> members = Object().Children();
  std::erase_if(members, [](const Ref<SceneObject>& child) {
    // A switched-off element does not take its child out of the layout.
    const auto* element = EnabledOn<LayoutElement>(*child);
    return !child->Active() || child->Destroying() || (element && element->ignore);
  });
  return members;
}

float LayoutGroup::Padding(Axis axis) const {
  return axis == kHorizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
  // With room 100, length 40 and a share of 0.5 the start is 30 past the padding. Something longer
  // than the room gives a negative difference, so centred content sticks out equally at both ends.
  return (axis == kHorizontal ? padding.left : padding.top) +
         (Room(axis) - length) * ShareBefore(alignment)[axis];
}

void LayoutGroup::Place(SceneObject& child, Axis axis, float start, float length) {
  // Both vectors are read before the anchors change, to carry the other axis over.
  Vec2 extent = child.Extent(), offset = child.Offset();
  extent[axis] = length;
  // The offset runs from the upper left corner to the pivot. Start 10, length 40 and a pivot of
  // 0.5 give 30 across, but -30 down, since y grows upwards.
  offset[axis] = axis == kHorizontal ? start + length * child.Pivot().x
                                     : -start - length * (1 - child.Pivot().y);
  child.SetAnchor({0, 1});
  child.SetOwnSize(extent);
  child.SetOffset(offset);
}

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Add("spacing", spacing);
  fields.Add("controlWidth", controlWidth);
  fields.Add("controlHeight", controlHeight);
  fields.Add("expandWidth", expandWidth);
  fields.Add("expandHeight", expandHeight);
}

std::vector<LayoutSizes> LineLayout::SizesOf(const std::vector<Ref<SceneObject>>& members,
                                             Axis axis) const {
  const bool expands = axis == kHorizontal ? expandWidth : expandHeight;
  std::vector<LayoutSizes> all;
  for (const Ref<SceneObject>& child : members) {
    LayoutSizes& sizes = all.emplace_back();
    if (Controls(axis)) {
      sizes = MeasureObject(*child, axis);
    } else {
      const auto* fitter = EnabledOn<ContentFitter>(*child);
      // Parents are arranged first, so a child with a fitter has not been resized yet in this
      // pass. Its extent may be out of date, and the fitter is asked instead.
      sizes.min = sizes.preferred = fitter ? fitter->Wanted(axis) : child->Extent()[axis];
    }
    // Expanding gives a child at least one part of the spare room; a larger share of its own
    // stays.
    if (expands) sizes.flexible = std::max(sizes.flexible, 1.0f);
  }
  return all;
}

LayoutSizes LineLayout::Total(const std::vector<LayoutSizes>& sizes, Axis axis) const {
  const bool along = axis == _direction;
  // The count is unsigned, so taking 1 from an empty list would wrap around to a huge number.
  const float gaps = along && !sizes.empty() ? spacing * (sizes.size() - 1) : 0;
  // Preferred sizes of 50 and 30 with a spacing of 10 come to 90 along the line and 50 across it.
  const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
  LayoutSizes total{gaps, gaps, 0};
  for (const LayoutSizes& one : sizes) {
    total = {join(total.min, one.min), join(total.preferred, one.preferred),
             join(total.flexible, one.flexible)};
  }
  return total;
}

LayoutSizes LineLayout::Measure(Axis axis) const {
  const LayoutSizes total = Total(SizesOf(Members(), axis), axis);
  return {total.min + Padding(axis), total.preferred + Padding(axis), total.flexible};
}

void LineLayout::Arrange(Axis axis) {
  const std::vector<Ref<SceneObject>> members = Members();
  const std::vector<LayoutSizes> sizes = SizesOf(members, axis);
  const float room = Room(axis);
  const auto place = [&](size_t i, float start, float share) {
    const float length = Controls(axis) ? share : sizes[i].preferred;
    // A child that keeps its size is aligned inside its share: length 40 in a share of 100 moves
    // by 30 when centred.
    Place(*members[i], axis, start + (share - length) * ShareBefore(alignment)[axis], length);
  };

  if (axis != _direction) {
    for (size_t i = 0; i < members.size(); ++i) {
      const float most = sizes[i].flexible > 0 ? room : std::min(room, sizes[i].preferred);
      // The minimum wins over the room. With room 100, preferred 150 and minimum 120 the child
      // gets 120 and sticks out.
      const float share = std::max(most, sizes[i].min);
      place(i, AlignedStart(axis, share), share);
    }
    return;
  }

  // All get their minimum, then grow together to their preferred size, then share what is left.
  const LayoutSizes total = Total(sizes, axis);
  const float range = total.preferred - total.min;
  // With no spacing, minimums of 20 and 20, preferred sizes of 60 and 100 and a room of 100, the
  // growth is (100 - 40) / 120 = 0.5. The children get 40 and 60, which fill the room.
  const float growth = range > 0 ? std::clamp((room - total.min) / range, 0.0f, 1.0f) : 0;
  // Without a flexible child nothing is handed out, and the line is aligned as one block.
  // Otherwise a spare 30 splits into 10 and 20 for shares of 1 and 2.
  const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;
  float start = AlignedStart(axis, total.min + range * growth + spare);
  for (size_t i = 0; i < members.size(); ++i) {
    const float share = glm::mix(sizes[i].min, sizes[i].preferred, growth) +
                        (spare > 0 ? spare * sizes[i].flexible / total.flexible : 0);
    place(i, start, share);
    start += share + spacing;
  }
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Add("cellSize", cellSize);
  fields.Add("spacing", spacing);
  fields.Add("startCorner", startCorner);
  fields.Add("columns", columns);
  fields.Add("rows", rows);
}

Size GridLayout::Shape(int count) const {
  if (count == 0) return Size(0);
  constexpr float kRounding = 0.01f;  // units
  // A row of n cells has n - 1 gaps, so one more gap is added to the room before dividing. Room
  // 320 with cells of 100 and gaps of 10 gives 330.01 / 110, hence 3. The small allowance keeps a
  // rounding error from costing a column.
  const float fitting =
      (Room(kHorizontal) + spacing.x + kRounding) / std::max(cellSize.x + spacing.x, 1.0f);
  // Columns win when both are set. Two rows for 5 children need 3 columns.
  const int wanted = columns > 0 ? columns : rows > 0 ? DivideUp(count, rows) : int(fitting);
  // A row takes at least one cell even if none fits. The early return for 0 keeps the upper bound
  // from falling below the lower one.
  const int across = std::clamp(wanted, 1, count);
  return {across, DivideUp(count, across)};
}

float GridLayout::Length(Axis axis, int cells) const {
  return cells * cellSize[axis] + std::max(cells - 1, 0) * spacing[axis];
}

LayoutSizes GridLayout::Measure(Axis axis) const {
  const int cells = Shape(static_cast<int>(Members().size()))[axis];
  // A free grid can wrap down to one column, so that is its minimum width. Its height follows from
  // the present width, which must be settled first.
  const bool yields = axis == kHorizontal && columns <= 0 && rows <= 0;
  return {.min = Length(axis, yields ? 1 : cells) + Padding(axis),
          .preferred = Length(axis, cells) + Padding(axis)};
}

void GridLayout::Arrange(Axis axis) {
  const std::vector<Ref<SceneObject>> members = Members();
  const int count = static_cast<int>(members.size());
  const Size shape = Shape(count);
  // Each axis is reversed by two corners: its own one here and the lower right, which reverses
  // both.
  const Corner reversing = axis == kHorizontal ? Corner::UpperRight : Corner::LowerLeft;
  const bool reversed = startCorner == reversing || startCorner == Corner::LowerRight;
  const float start = AlignedStart(axis, Length(axis, shape[axis]));
  for (int i = 0; i < count; ++i) {
    const int step = axis == kHorizontal ? i % shape.x : i / shape.x;
    // Counted from the far side, step 0 of 3 columns lands in cell 2. An incomplete last row
    // therefore leaves its gap at the opposite end.
    const int cell = reversed ? shape[axis] - 1 - step : step;
    Place(*members[i], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
  }
}

}  // namespace engine
