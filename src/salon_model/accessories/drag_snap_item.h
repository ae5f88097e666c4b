#pragma once

#include <map>
#include <string>

#include "salon_model/accessories/drag_item.h"

/// The worn top, which can be pulled while the strip shows tops. Let go with its hem in the drop
/// area it glides back; outside it is taken off, and its object waits for the next top.
class DragSnapItem : public DragItem {
 public:
  /// Keyed "<character id>_<item id>", by the first id of each run of three.
  using Item_LocalPosition = std::map<std::string, engine::Vec2>;

  void Describe(engine::Fields& fields) override;
  void OnTriggerStay(engine::SceneObject& other) override;
  void OnTriggerExit(engine::SceneObject& other) override;

  /// Puts it where that top belongs on her.
  void SetItemEndlocalPosition(int itemID);
  const Item_LocalPosition& LocalPositionByItemKey() const { return _localPositionByItemKey; }
  bool TopDisableDrag() const;

 private:
  void OnCreate() override;
  bool OnBeginDragInternal() override;
  void OnEndDragInternal() override;
  void TakeOff();

  /// The text resource that holds the positions.
  std::string _positions;
  Item_LocalPosition _localPositionByItemKey;
  engine::Vec2 _targetLocalPosition{0};
  engine::Ref<engine::EdgeCollider> _edgeCollider;
  bool isInsideCol = false;
};
