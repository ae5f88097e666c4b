/*
 * Holds what the kinds of hair share: loading the pictures, dyeing, and trimming a falling copy.
 * Both dye operations end in Dye, which asks the subclass for its SpriteSet, so a new colour keeps
 * the present shape.
 */
#include "salon_model/hair/hair.h"

#include "engine/motion/tweens.h"
#include "salon_model/play_scene.h"
#include "salon_model/sprays/spray_info.h"

using namespace engine;

void Hair::Describe(Fields& fields) {
  fields.Add("hairImage", hairImage);
  fields.Add("bristleImage", bristleImage);
  fields.Add("highlightsImage", highlightsImage);
  fields.Add("currentItemId", currentItemId);
  fields.Add("IsFront", IsFront);
}

void Hair::OnFirstFrame() {
  if (_loaded) return;
  _sprites = HairSprites::Load();
  // Raised before _loaded is set, so a listener that asks IsLoadHairResources here still gets
  // false.
  OnLoadHairResources.Raise();
  _loaded = true;
}

bool Hair::BehindHead(Vec2 tool_point) const {
  return !IsFront && PlayScene::Current->IsTouchingHead(tool_point);
}

void Hair::SetHairColor(Color color, Vec2 tool_point) {
  if (hairImage->color != color && !BehindHead(tool_point)) Dye(0, color, color);
}

void Hair::SetHairSprite(int item_id, Vec2 tool_point) {
  if (item_id == currentItemId || BehindHead(tool_point)) return;
  // An item without spray colours changes nothing.
  if (const SprayInfo::Colors* colors = SprayInfo::GetUseColors(item_id))
    Dye(item_id, kWhite, colors->back());
}

void Hair::Dye(int item_id, Color tint, Color stubble) {
  // `at` throws for an id the set lacks, before any field has changed.
  hairImage->sprite = SpriteSet().at(item_id);
  hairImage->color = tint;
  bristleImage->color = stubble;
  currentItemId = item_id;
}

void Hair::SetFillAmount(float preHeight, float height) {
  // A cut at 150 of 200 leaves a fill of 0.25.
  hairImage->fill = highlightsImage->fill = std::clamp(1 - height / preHeight, 0.0f, 1.0f);
}

void Hair::SetPivotInFillCenter() {
  // Needs the fill set first: 0.25 puts the pivot at 0.875.
  Object().SetPivot({Object().Pivot().x, 1 - hairImage->fill / 2});
}

void Hair::FadeOut(float time, float delay) {
  Tweens::FadeTo(Object(), 0, {.seconds = time, .delay = delay, .ease = Ease::Linear});
}
