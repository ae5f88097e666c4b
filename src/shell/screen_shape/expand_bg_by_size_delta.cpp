/*
 * Fills the parent, waits for a sprite, then adds size along the one axis on which the sprite's
 * shape would fall short.
 */
#include "shell/screen_shape/expand_bg_by_size_delta.h"

#include "core/utils/screen_shape.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {
const ComponentType<ExpandBgBySizeDelta> kType;
}  // namespace

Routine ExpandBgBySizeDelta::Expand() {
  const Ref<Image> image = Object().Get<Image>();
  Object().SetPivot(Vec2(0.5f));
  Object().Fill();
  const float screen_ratio = KivoCore::Utils::GetScreenAspectRatio();
  while (!image->sprite) co_await NextFrame();

  // A sprite ratio of 2 on a screen of 1.6 gives 1.25, so the width grows by a quarter.
  const float widening = image->sprite->size.x / image->sprite->size.y / screen_ratio;
  const Vec2 growth = widening > 1 ? Vec2(widening - 1, 0) : Vec2(0, 1 / widening - 1);
  Object().SetOwnSize(growth * Object().Extent());
  Object().SetScale(1);
}
