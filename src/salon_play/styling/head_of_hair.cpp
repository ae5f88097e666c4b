#include "salon_play/styling/head_of_hair.h"

#include <algorithm>
#include <array>

#include "core/utils/loading.h"
#include "salon_model/hair/noodle_hair.h"

using namespace engine;

namespace {

constexpr int kStartingSortPasses = 5;

constexpr float kWobbleStartDegrees = 10;
struct Swing {
  float degrees, seconds;
};
constexpr Swing kWobble[] = {{-5, 0.4f}, {3, 0.4f}, {0, 0.2f}};

/// The four ways a piece can point: up, left, right and down. Each is the direction in which roots
/// come to the top.
constexpr std::array<Vec2, 4> kTowardsTop{{{0, -1}, {1, 0}, {-1, 0}, {0, 1}}};

size_t WayOf(float world_angle) {
  const float angle = SignedAngle(world_angle);
  if (std::abs(angle) <= 45) return 0;
  if (std::abs(angle) >= 135) return 3;
  return angle > 0 ? 1 : 2;
}

void TakeStartingLook(Hair& hair, Vec2 pointer) {
  const Image& image = *hair.Object().Find("Image")->Get<Image>();
  const Sprite authored = image.sprite;
  if (const int id = HairSprites::IdOf(authored).value_or(0); id != 0) {
    hair.SetHairSprite(id, pointer);
  } else {
    hair.SetHairColor(image.color, pointer);
  }
  if (authored->name.starts_with("hairSpriteStraight")) {
    hair.SetStraight();
  } else if (authored->name.starts_with("hairSpriteSmallCurl")) {
    hair.SetSmallCurl();
  } else {
    hair.SetBiglCurl();
  }
  // The wobble must end at the authored angle, not at one end of the curl's wiggle.
  if (auto* strand = dynamic_cast<NoodleHair*>(&hair)) strand->StopWiggle();
}

struct Piece {
  Hair* hair;
  float towards_top;
  int index;
};

/// No two pieces of the group stand the wrong way round, so sorting would switch none. Most frames
/// are so, and this takes a sort where sorting takes a comparison of every pair.
bool InOrder(std::vector<Piece> group) {
  std::ranges::sort(group, {}, &Piece::index);
  return std::ranges::adjacent_find(group, [](const Piece& a, const Piece& b) {
           return !(a.towards_top <= b.towards_top);
         }) == group.end();
}

void Wobble(SceneObject& piece) {
  const float rest = piece.Angle();
  piece.SetAngle(rest + kWobbleStartDegrees);
  float delay = 0;
  for (const auto [degrees, seconds] : kWobble) {
    Tweens::RotateTo(piece, rest + degrees, Tweens::Space::Local,
                     {.seconds = seconds, .delay = delay, .ease = Ease::Linear});
    delay += seconds;
  }
}

}  // namespace

void HeadOfHair::Load(Character& character, const std::string& theme) {
  for (const bool front : {false, true}) {
    const auto path =
        fmt::format("model/hair_character_{}/hairs{}Canvas", theme, front ? "Front" : "Back");
    const SceneObject& layer = KivoCore::Utils::LoadFromResources<Template>(path).Spawn(
        front ? character.HairsFront() : character.HairsBack());
    for (const Ref<SceneObject>& piece : layer.Children()) {
      allHairs.emplace_back(piece->Get<Hair>())->IsFront = front;
    }
  }
}

void HeadOfHair::InitHairs(Vec2 pointer) {
  if (std::exchange(_initialized, true)) return;
  for (const Ref<Hair>& hair : allHairs) TakeStartingLook(*hair, pointer);
  // Sorted as authored: the wobble would tip the pieces near a diagonal into another way.
  for (int pass = 0; pass < kStartingSortPasses; ++pass) SortAllHair();
  for (const Ref<Hair>& hair : allHairs) Wobble(hair->Object());
}

void HeadOfHair::SortAllHair() {
  // Only pieces of one layer and one way are compared, so each such group is sorted on its own.
  std::array<std::vector<Piece>, 2 * kTowardsTop.size()> groups;
  for (const Ref<Hair>& hair : allHairs) {
    const SceneObject& object = hair->Object();
    if (object.Height() == 0) continue;
    const size_t way = WayOf(object.WorldAngle());
    groups[2 * way + hair->IsFront].push_back(
        {hair.Get(), glm::dot(object.WorldPosition(), kTowardsTop[way]), object.SiblingIndex()});
  }
  for (std::vector<Piece>& group : groups) {
    if (InOrder(group)) continue;
    for (auto a = group.begin(); a != group.end(); ++a) {
      for (auto b = std::next(a); b != group.end(); ++b) {
        if ((a->towards_top - b->towards_top) * static_cast<float>(a->index - b->index) >= 0)
          continue;
        SwitchSiblingIndex(*a->hair, *b->hair);
        std::swap(a->index, b->index);
      }
    }
  }
}

void HeadOfHair::SwitchSiblingIndex(Hair& first, Hair& second) {
  first.Object().SwapWithSibling(second.Object());
  for (Hair* hair : {&first, &second}) hair->indexBeforeCut = hair->Object().SiblingIndex();
}
