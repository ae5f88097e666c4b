#pragma once

#include <vector>

#include "engine/ui/layout_sizes.h"
#include "engine/ui/scroll_view.h"

/// A row or column without end: copies of the content's children are added where the view nears
/// an end, and destroyed when they are far behind. The content has a layout group and a fitter and
/// its pivot at its start; each child has a `LayoutElement` with a minimum size.
class InfiniteScroll : public engine::ScrollView {
 public:
  void Describe(engine::Fields& fields) override;

  /// Takes the content's active children as templates, last first, and fills the view.
  void Init();

  bool initAtCreation = false;

 protected:
  explicit InfiniteScroll(engine::Axis axis);

 private:
  void OnCreate() override;
  void OnFrame() override;

  /// With the group's spacing.
  float GetSize(const engine::SceneObject& item) const;
  float GetDimension(engine::Vec2 vector) const { return vector[_axis]; }
  /// The shift of the content that scrolls on by that distance.
  engine::Vec2 GetVector(float distance) const;
  /// How far the item has scrolled past the origin of the view.
  float GetPos(const engine::SceneObject& item) const;
  float OneOrMinusOne() const { return _axis == engine::kHorizontal ? -1 : 1; }

  /// The index may lie outside the templates, which repeat.
  engine::SceneObject& InstantiateNextItem(int index);
  engine::SceneObject& NewItemAtEnd() { return InstantiateNextItem(_itemTypeEnd++); }
  void NewItemAtStart();
  void DropFarItems(float view);

  engine::Axis _axis;
  std::vector<engine::Ref<engine::SceneObject>> _templateItems;
  /// The template of the first item, and the one that follows the last.
  int _itemTypeStart = 0, _itemTypeEnd = 0;
};

class InfiniteHorizontalScroll : public InfiniteScroll {
 public:
  InfiniteHorizontalScroll() : InfiniteScroll(engine::kHorizontal) {}
};

class InfiniteVerticalScroll : public InfiniteScroll {
 public:
  InfiniteVerticalScroll() : InfiniteScroll(engine::kVertical) {}
};
