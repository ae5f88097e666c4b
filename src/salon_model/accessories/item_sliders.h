#pragma once

#include "engine/ui/slider.h"
#include "salon_model/accessories/drag_item.h"

/// Edits the worn accessory that was last touched, with the slider on its object. It shows itself
/// when there is one, so it must start out active to hear of the first.
class ModifyItemsSliderBase : public engine::Component, public engine::PressListener {
 public:
  void OnPointerDown(const engine::PointerEvent&) override { _forcePlaySound = true; }
  void DeselectCurrentItem();

  engine::Event<> OnBecomeVisible, OnBecomeInvisible;

 protected:
  /// Played when the finger comes down or turns round; none when empty.
  virtual std::string GetSoundNameToPlayOnValueIncrease() const { return ""; }
  virtual std::string GetSoundNameToPlayOnValueDecrease() const { return ""; }
  virtual bool CanModifyItem(const DragItem& item) const;
  virtual float GetMinValue() const = 0;
  virtual float GetMaxValue() const = 0;
  virtual float GetItemValue() const = 0;
  virtual void SetItemValue(float value) = 0;

  engine::SceneObject& Edited() const { return _currentItem->Object(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnItemSelected(DragItem& item);
  void OnItemDropDown(DragItem& item);
  void OnValueChanged(float value);

  engine::Ref<engine::Slider> _slider;
  engine::Ref<DragItem> _currentItem;
  float _lastSetValue = 0;
  bool _lastSetValueWasIncrement = false;
  bool _forcePlaySound = false;
};

class ScaleItemsSlider : public ModifyItemsSliderBase {
  float GetMinValue() const override;
  float GetMaxValue() const override;
  float GetItemValue() const override { return Edited().Scale().x; }
  void SetItemValue(float value) override;
};

class RotateItemsSlider : public ModifyItemsSliderBase {
  float GetMinValue() const override { return -180; }
  float GetMaxValue() const override { return 180; }
  float GetItemValue() const override { return engine::SignedAngle(Edited().Angle()); }
  void SetItemValue(float value) override;
};
