/*
 * Turns the focus distance of a scroll point into a switch or a visual effect. The point raises
 * OnFocusDistanceChanged; FocusSwitch compares the distance with a limit, while BaseFocusEffect
 * maps it to a strength and passes that to SetEffect of the derived class.
 */
#include "shell/carousel/focus_effects.h"

namespace KivoCore::Carousel {

using namespace engine;

namespace {
const ComponentType<FocusSwitch> kSwitchType;
const ComponentType<BaseFocusEffect> kBaseType;
const ComponentType<CanvasGroupFocusEffect> kGroupType;
const ComponentType<SizeDeltaFocusEffect> kSizeType;
}  // namespace

void FocusSwitch::Describe(Fields& fields) {
  fields.Add("scrollPoint", scrollPoint);
  fields.Add("switchDistance", switchDistance);
  fields.Add("OnSwitchState", OnSwitchState);
}

void FocusSwitch::OnCreate() {
  scrollPoint->OnFocusDistanceChanged.Subscribe(*this, [this](float distance) {
    const bool near = distance < switchDistance;
    // Set only when the limit is crossed, so listeners aren't told again at each small scroll.
    if (near != OnSwitchState.Value()) OnSwitchState.SetValue(near);
  });
}

void BaseFocusEffect::Describe(Fields& fields) {
  fields.Add("dynamicScrollPoint", dynamicScrollPoint);
  fields.Add("minEffectDistance", minEffectDistance);
  fields.Add("minEffectValue", minEffectValue);
  fields.Add("maxEffectValue", maxEffectValue);
  fields.Add("interpolation", interpolation);
}

void BaseFocusEffect::OnFirstFrame() {
  _interpolationFunction = Easing::EasingFunctions::Function(interpolation);
  dynamicScrollPoint->OnFocusDistanceChanged.Subscribe(*this, &BaseFocusEffect::Apply);
  Apply(dynamicScrollPoint->OnFocusDistanceChanged);
}

void BaseFocusEffect::Apply(float distance) {
  // With a minEffectDistance of 200, a distance of 50 gives 1 - 0.25 = 0.75 as the input of the
  // easing. If the limit is 0, distances from 0 up take the first branch, so nothing is divided by
  // it.
  effectStrength = distance >= minEffectDistance
                       ? minEffectValue
                       : _interpolationFunction(minEffectValue, maxEffectValue,
                                                1 - distance / minEffectDistance);
  SetEffect(effectStrength);
}

void CanvasGroupFocusEffect::Describe(Fields& fields) {
  BaseFocusEffect::Describe(fields);
  fields.Add("canvasGroup", canvasGroup);
}

void SizeDeltaFocusEffect::Describe(Fields& fields) {
  BaseFocusEffect::Describe(fields);
  fields.Add("rectTransform", rectTransform);
  fields.Add("useX", useX);
  fields.Add("useY", useY);
  fields.Add("referenceSize", referenceSize);
}

void SizeDeltaFocusEffect::SetEffect(float strength) {
  const Vec2 size = rectTransform->OwnSize();
  if (size.x == 0 || size.y == 0) return;
  // A reference of 100, a strength of 1.5 and a size of 50 give a scale of 3; an axis that is
  // switched off leaves the strength out and gets 2.
  rectTransform->SetScale(referenceSize * Vec2(useX ? strength : 1, useY ? strength : 1) / size);
}

}  // namespace KivoCore::Carousel
