/*
 * Replaces the object's scale with the default for the orientation, then multiplies it by a factor
 * when the screen is long. Values of 0 or less are skipped at both steps, so an unset factor
 * leaves the default in force.
 */
#include "shell/screen_shape/transform_scaler.h"

#include "core/utils/screen_shape.h"

namespace KivoCore {

using namespace engine;

namespace {
const ComponentType<TransformScaler> kType;
}  // namespace

void TransformScaler::Describe(Fields& fields) {
  fields.Add("_scaleWide", _scaleWide);
  fields.Add("_scaleVeryWide", _scaleVeryWide);
  fields.Add("_scaleTall", _scaleTall);
  fields.Add("_scaleVeryTall", _scaleVeryTall);
  fields.Add("_scaleDefaultLandscape", _scaleDefaultLandscape);
  fields.Add("_scaleDefaultPortrait", _scaleDefaultPortrait);
}

// The default must be set before the factor, or a repeated call would multiply the earlier result.
// A default of 1 and a tall factor of 0.9 give 0.9 each time.
void TransformScaler::FixScale() {
  if (Utils::IsLandscape()) {
    SetScale(_scaleDefaultLandscape);
    if (Utils::IsWideScreen()) ScaleBy(Utils::IsVeryWideScreen() ? _scaleVeryWide : _scaleWide);
  } else if (Utils::IsPortrait()) {
    SetScale(_scaleDefaultPortrait);
    if (Utils::IsTallScreen()) ScaleBy(Utils::IsVeryTallScreen() ? _scaleVeryTall : _scaleTall);
  }
}

void TransformScaler::SetScale(float scale) {
  if (scale > 0) Object().SetScale(scale);
}

void TransformScaler::ScaleBy(float scale) {
  if (scale > 0) Object().SetScale(Object().Scale() * scale);
}

}  // namespace KivoCore
