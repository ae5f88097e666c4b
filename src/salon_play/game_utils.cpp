/*
 * Fills a view with the pictures of a worn item, sized by their diagonal so that the corners stay
 * within a circle. Earrings take a path of their own, with one picture for each side.
 */
#include "salon_play/game_utils.h"

#include "core/utils/fitting.h"
#include "engine/ui/image.h"
#include "salon_model/assets_info.h"

using namespace engine;

namespace Game::Utils {
namespace {

constexpr float kEarringsShare = 0.93f;  // of the view's width
constexpr float kEarringGap = 4;         // from the middle

SceneObject& AddPicture(SceneObject& view, const Sprite& sprite, float diagonal) {
  SceneObject& picture = SceneObject::Create("item", view);
  picture.Add<Image>().sprite = sprite;
  // The normalized size has length 1, so this sets the diagonal and keeps the proportions: 300 by
  // 400 with a diagonal of 100 becomes 60 by 80.
  picture.SetExtent(glm::normalize(sprite->size) * diagonal);
  return picture;
}

}  // namespace

Vec2 GetCenteredNormalizedPosition(const ScrollView& scrollRect, const Rect& target) {
  return KivoCore::Utils::GetScrollRectCenteredNormalizedPosition(scrollRect, target);
}

void SetItem(const Model::Item& item, const std::string& characterName, SceneObject& view,
             float diameterDecrease) {
  view.DestroyChildren();
  if (item.category != Constants::Categories::Earrings) {
    if (const Sprite sprite = AssetsInfo::LoadWorn(item, characterName))
      AddPicture(view, sprite, view.Width() - diameterDecrease);
    return;
  }
  const float room = kEarringsShare * view.Width() - diameterDecrease;
  for (const bool left : {true, false}) {
    const Sprite sprite = AssetsInfo::LoadWorn(item, characterName, left);
    if (!sprite) continue;
    // A wide picture gets less than the full room: with a room of 90, 30 by 40 gets a diagonal of
    // 60, while 20 by 60 would get 135 and is held at 90.
    SceneObject& earring =
        AddPicture(view, sprite, std::min(room, room / 2 * sprite->size.y / sprite->size.x));
    earring.SetOffset({(earring.Width() / 2 + kEarringGap) * (left ? -1.0f : 1.0f), 0});
  }
}

}  // namespace Game::Utils
