/*
 * Turns a test's wishes into taps, drags and waits on the running game, and reads back photos,
 * strands and worn items. Tap finds its target by the end of its path. Stroke is Hold with a
 * release, and PullOut is a Stroke that starts at an item, so a change to Hold reaches all three.
 */
#include "support/salon_test.h"

#include "engine/data/files.h"
#include "salon_play/stored_choices.h"

namespace support {
using namespace engine;
using drive::Harness;

void SalonTest::EnterSalon(GameTheme theme) {
  // A later call keeps the running game, and just loads the scene again with the new character.
  if (!game) {
    LaunchManagers();
    Spawn(R"({"components": {"KivoMG2Manager": {}}})");
  }
  Game::StoredChoices::SetCharacterId(static_cast<int>(theme));
  Scenes::Load("GamePlay");
  game->Wait(4);
}

void SalonTest::WalkToSalon(GameTheme theme) {
  ASSERT_TRUE(game->WaitUntil([] { return SceneName() == "Home"; }, 20));
  Tap("Screen/Play", 1.5);
  Tap("Selectors/" + EnumName(theme), 0.6);
  Tap("Cards/" + EnumName(theme), 3);
  ASSERT_EQ(SceneName(), "GamePlay");
}

Bitmap SalonTest::SavePhoto() {
  const auto album = options.device / "gallery/Kivo Hair Salon";
  // Empties the album first, so that the one entry read below can only be the new photo.
  std::filesystem::remove_all(album);
  Tap("CameraButton", 2);
  Tap("SnapshotButton", 1.5);
  const std::filesystem::path photo = *std::filesystem::directory_iterator(album);
  EXPECT_THAT(photo.filename().string(), testing::MatchesRegex("6[0-9]{17}\\.png"));
  return Bitmap::Decode(*Files::Read(photo));
}

std::vector<Ref<NoodleHair>> SalonTest::Strands() {
  return Salon().Character().Object().GetAllBelow<NoodleHair>();
}

std::vector<SalonTest::Object> SalonTest::Worn(std::string_view name) {
  std::vector<Object> worn;
  for (const Ref<DragItem>& item : Harness::All<DragItem>()) {
    if (item->Object().name == name) worn.emplace_back(item->Object());
  }
  return worn;
}

void SalonTest::Tap(std::string_view path_end, double then_seconds) {
  game->Tap(*Harness::Find(path_end));
  game->Wait(then_seconds);
}

void SalonTest::ChooseCategory(GameCategory category) {
  Tap("MenuToggle", 0.4);
  Tap("Buttons/" + EnumName(category), 0.7);
}

void SalonTest::TurnPage(int direction) {
  // Direction 1 drags from x = 300 to x = -300, -1 the other way.
  game->Drag(At({300 * direction, -850}), At({-300 * direction, -850}));
  game->Wait(0.7);
}

void SalonTest::Hold(const std::vector<Vec2>& points) {
  // Needs at least one point.
  game->Down(At(points.front()));
  for (size_t i = 1; i < points.size(); ++i) game->Glide(At(points[i]), 20);
}

void SalonTest::Stroke(const std::vector<Vec2>& points) {
  Hold(points);
  game->Frames(2);
  game->Up();
  game->Wait(0.7);
}

void SalonTest::PullOut(const SceneObject& item, std::vector<Vec2> points) {
  // The item's place is read before the stroke moves it.
  points.insert(points.begin(), {PlaceOf(item), PlaceOf(item) + Vec2(0, 200)});
  Stroke(points);
}

}  // namespace support
