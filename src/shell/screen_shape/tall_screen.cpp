/*
 * Adjusts an object's offset, size or scale once on tall screens, starting from the values it
 * already has. Each component picks its correction through `ByTallness` and passes a neutral
 * value, 0 for sums and 1 for factors, so other screens keep their layout.
 */
#include "shell/screen_shape/tall_screen.h"

#include "core/utils/screen_shape.h"
#include "engine/ui/layout_sizes.h"

using namespace engine;

namespace {

const ComponentType<TallScreenPositioner> kPositionerType;
const ComponentType<TallScreenRectStretcher> kStretcherType;
const ComponentType<TallScreenScaler> kScalerType;

// Very tall is tested first, so its value wins even if the screen also counts as tall.
template <class T>
T ByTallness(T otherwise, T thin, T very_thin) {
  if (KivoCore::Utils::IsVeryTallScreen()) return very_thin;
  return KivoCore::Utils::IsTallScreen() ? thin : otherwise;
}

}  // namespace

void TallScreenPositioner::Describe(Fields& fields) {
  fields.Add("positionThin", positionThin);
  fields.Add("positionVaryThin", positionVaryThin);
}

void TallScreenPositioner::OnCreate() {
  Object().SetOffset(Object().Offset() + ByTallness(Vec2(0), positionThin, positionVaryThin));
}

void TallScreenRectStretcher::Describe(Fields& fields) {
  fields.Add("stretchSizeThin", stretchSizeThin);
  fields.Add("stretchSizeVaryThin", stretchSizeVaryThin);
  fields.Add("changeMin", changeMin);
}

void TallScreenRectStretcher::OnCreate() {
  const Vec2 growth = ByTallness(Vec2(0), stretchSizeThin, stretchSizeVaryThin);
  // Negative growth is cut to 0 for each axis here, whereas the plain rectangle below takes it as
  // it is and can shrink.
  if (const Ref<LayoutElement> element = Object().Get<LayoutElement>()) {
    (changeMin ? element->min : element->preferred) += glm::max(growth, 0.0f);
  } else {
    Object().SetOwnSize(Object().OwnSize() + growth);
  }
}

void TallScreenScaler::Describe(Fields& fields) {
  fields.Add("scaleThin", scaleThin);
  fields.Add("scaleVaryThin", scaleVaryThin);
  fields.Add("changeAnchoredPosition", changeAnchoredPosition);
}

// With a factor of 0.94, an offset of 100 becomes 94 and a scale of 1 becomes 0.94.
void TallScreenScaler::OnCreate() {
  const float factor = ByTallness(1.0f, scaleThin, scaleVaryThin);
  if (changeAnchoredPosition) Object().SetOffset(Object().Offset() * factor);
  Object().SetScale(Object().Scale() * factor);
}
