/*
 * Ties a slider to the selected worn accessory. The base class follows selection and release
 * events, shows or hides the slider, and chooses the sounds, while the derived classes supply the
 * range and read or write the scale or angle. Those hooks go through Edited(), so they may run
 * only while _currentItem is set.
 */
#include "salon_model/accessories/item_sliders.h"

#include "salon_model/sounds.h"

using namespace engine;

namespace {

const ComponentType<ScaleItemsSlider> kScaleType;
const ComponentType<RotateItemsSlider> kRotateType;

// Values this near to the natural size, and to upright, snap to it.
constexpr float kSnapScaleFrom = 0.95f, kSnapScaleTo = 1.05f;
constexpr float kSnapDegrees = 10;

// Returns the minimum in x and the maximum in y: a hat, for example, goes from 0.25 to 2.
Vec2 ScaleRange(const SceneObject& worn) {
  if (worn.name == WornName(AccessoryKind::Neckless)) return {0.75f, 1.5f};
  return {worn.name == WornName(AccessoryKind::Hat) ? 0.25f : 0.5f, 2};
}

}  // namespace

void ModifyItemsSliderBase::OnCreate() {
  DragItem::OnSelectedAction.Subscribe(*this, &ModifyItemsSliderBase::OnItemSelected);
  DragItem::OnDropDownAction.Subscribe(*this, &ModifyItemsSliderBase::OnItemDropDown);
  _slider = Object().Get<Slider>();
  _slider->onValueChanged.Subscribe(*this, &ModifyItemsSliderBase::OnValueChanged);
}

void ModifyItemsSliderBase::OnFirstFrame() { Object().Deactivate(); }

bool ModifyItemsSliderBase::CanModifyItem(const DragItem& item) const {
  return item.Object().name != WornName(AccessoryKind::DressTop);
}

void ModifyItemsSliderBase::OnItemSelected(DragItem& item) {
  if (!CanModifyItem(item)) return;
  // Has to be set before the range is asked for, since the scale limits depend on the item.
  _currentItem = item;
  _slider->minValue = GetMinValue();
  _slider->maxValue = GetMaxValue();
  // A notification here would run OnValueChanged, which could play a sound and write the value
  // back to the item.
  _slider->SetValueWithoutNotify(GetItemValue());
  if (Object().Active()) return;
  Object().Activate();
  OnBecomeVisible.Raise();
}

void ModifyItemsSliderBase::OnItemDropDown(DragItem& item) {
  if (_currentItem == &item) DeselectCurrentItem();
}

void ModifyItemsSliderBase::DeselectCurrentItem() {
  _currentItem = nullptr;
  Object().Deactivate();
  OnBecomeInvisible.Raise();
}

// A sound marks a change of direction, not each step: after rising from 0.5 to 0.6, going on to
// 0.7 is silent and falling to 0.65 plays the decrease sound. The force flag is tested first, so
// the first change after a press uses it up even when the direction turned as well.
void ModifyItemsSliderBase::OnValueChanged(float value) {
  const bool increased = value > _lastSetValue;
  const bool turned = _lastSetValueWasIncrement ? value < _lastSetValue : increased;
  if (std::exchange(_forcePlaySound, false) || turned) {
    const std::string sound =
        increased ? GetSoundNameToPlayOnValueIncrease() : GetSoundNameToPlayOnValueDecrease();
    if (!sound.empty()) Sounds::Play(sound);
  }
  _lastSetValueWasIncrement = increased;
  _lastSetValue = value;
  if (_currentItem) SetItemValue(value);
}

float ScaleItemsSlider::GetMinValue() const { return ScaleRange(Edited()).x; }
float ScaleItemsSlider::GetMaxValue() const { return ScaleRange(Edited()).y; }

void ScaleItemsSlider::SetItemValue(float value) {
  // Only the item snaps: a slider value of 1.04 gives scale 1.
  Edited().SetScale(value >= kSnapScaleFrom && value <= kSnapScaleTo ? 1 : value);
}

void RotateItemsSlider::SetItemValue(float value) {
  Edited().SetAngle(std::abs(value) <= kSnapDegrees ? 0 : value);
}
