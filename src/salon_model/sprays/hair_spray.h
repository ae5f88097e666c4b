#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "salon_model/strip/toggle_item.h"

/// A spray can in its colours: on the strip and in the hand.
class HairSprayItemView : public engine::Component {
 public:
  /// Empty for an id that is no spray's.
  static engine::Ref<engine::SceneObject> Spawn(int id, engine::SceneObject& parent);

  void Describe(engine::Fields& fields) override { fields.Add("colorViews", colorViews); }
  /// Tints the views with the spray's colours in order; views past the last colour take the last.
  void Init(int id);

 private:
  std::vector<engine::Ref<engine::Image>> colorViews;
};

/// The strip's toggle for one spray.
class HairSpray : public ToggleItem {
 public:
  /// With the spray's id, after `ToggleSwitchToOnHandler`.
  static inline engine::Event<int, engine::SceneObject&> ToggleSpaySwitchToOnHandler;

  void Describe(engine::Fields& fields) override;
  void OnValueChanged(bool value) override;
  /// Only the first call counts.
  void InitID(int id);

 private:
  void OnFirstFrame() override;

  /// The parent of the can.
  engine::Ref<engine::SceneObject> item;
  /// A splash of the spray's colours behind the can, when the slot has one.
  engine::Ref<HairSprayItemView> swatch;
  bool _isInitID = false;
};

/// A page of sprays.
class SprayPanel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("_hairSprays", _hairSprays); }
  /// Numbers its sprays from `startID` up.
  void Init(int startID);

 private:
  std::vector<engine::Ref<HairSpray>> _hairSprays;
};
