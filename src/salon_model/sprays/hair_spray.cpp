/*
 * Shows spray cans in their colours and reports the spray that is switched on. A panel numbers its
 * toggles, and on its first frame each toggle uses its id to spawn a can and tint the swatch. The
 * ids must therefore be set before that frame.
 */
#include "salon_model/sprays/hair_spray.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "salon_model/assets_info.h"
#include "salon_model/sprays/spray_info.h"

using namespace engine;

namespace {
const ComponentType<HairSprayItemView> kViewType;
const ComponentType<HairSpray> kSprayType;
const ComponentType<SprayPanel> kPanelType;
}  // namespace

Ref<SceneObject> HairSprayItemView::Spawn(int id, SceneObject& parent) {
  const std::optional<bool> solid = SprayInfo::GetIsSolid(id);
  if (!solid) return {};
  SceneObject& can =
      Template::Load(*solid ? AssetsInfo::HairSpraySolidPath : AssetsInfo::HairSprayGradientPath)
          .Spawn(parent);
  can.Get<HairSprayItemView>()->Init(id);
  return can;
}

void HairSprayItemView::Init(int id) {
  const SprayInfo::Colors* colors = SprayInfo::GetViewColors(id);
  if (!colors || colors->empty()) return;
  for (size_t i = 0; i < colorViews.size(); ++i) {
    // With two colours, views 0, 1 and 2 take colours 0, 1 and 1. A solid spray has one view
    // colour, so all its views share it.
    colorViews[i]->color = (*colors)[std::min(i, colors->size() - 1)];
  }
}

void HairSpray::Describe(Fields& fields) {
  ToggleItem::Describe(fields);
  fields.Add("item", item);
  fields.Add("swatch", swatch);
}

void HairSpray::OnFirstFrame() {
  HairSprayItemView::Spawn(ID(), *item);
  if (swatch) swatch->Init(ID());
}

void HairSpray::OnValueChanged(bool value) {
  ToggleItem::OnValueChanged(value);
  if (value) ToggleSpaySwitchToOnHandler.Raise(ID(), Object());
}

void HairSpray::InitID(int id) {
  // The flag is set by the first call whatever the id, so later calls change nothing.
  if (!std::exchange(_isInitID, true)) _ID = id;
}

void SprayPanel::Init(int startID) {
  // From 1081, three sprays get 1081, 1082 and 1083.
  for (const Ref<HairSpray>& spray : _hairSprays) spray->InitID(startID++);
}
