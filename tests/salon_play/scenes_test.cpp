/*
 * Plays through the scenes around the salon: choosing a character, turning pages, picking up tools
 * and taking the photo. Gestures go in through the harness, and the checks read the objects on
 * screen, the preferences, the sounds and the errors. Several tests store something between two
 * visits to a scene, because entering is when it is picked up. The first and last tests call the
 * page and layout helpers directly.
 */
#include "engine/data/files.h"
#include "engine/data/prefs.h"
#include "engine/media/video_player.h"
#include "salon_model/accessories/earings.h"
#include "salon_model/sprays/hair_spray.h"
#include "salon_play/game_data.h"
#include "salon_play/game_utils.h"
#include "salon_play/styling/tool_in_hand.h"
#include "shell/scenes/screen_loader.h"
#include "support/salon_test.h"

namespace {

using namespace engine;
using drive::Harness;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PlayScenes : public support::SalonTest {};

TEST_F(PlayScenes, ItemsAreDealtOntoPages) {
  // Nothing is begun, so the tables set below are the ones in use.
  Launch(app::Game::Begin::Nothing);
  using enum Model::GamePlayItemPosition::Type;
  Model::Table<Model::Item> items;
  Model::Table<Model::GamePlayItemPosition> positions;
  std::vector<int> ids{1, 2, 3, 4, 5, 6, 999};
  for (int id = 1; id <= 6; ++id) items[id] = {.id = id, .category = "Hats"};
  for (int id = 10; const auto type : {Center, Center, Left, Right, Left, Left, Left}) {
    items[id] = {.id = id, .category = "Earrings"};
    positions[id] = {id, type};
    // Stores the id and then steps on by three, giving 10, 13, 16 and so on up to 28.
    ids.push_back(std::exchange(id, id + 3));
  }
  Model::Manager::Init({}, items, {}, {}, positions);

  std::map<std::string, std::string> dealt;
  for (const auto& [category, pages] : BuildPageMap(ids)) {
    for (const Page& page : pages) {
      for (const auto& [slot, item] : page)
        dealt[category] += fmt::format("{}:{} ", slot, item->id);
      dealt[category] += "| ";
    }
  }
  // Without positions a page fills slots 0, 2, 4 and then 1, 3, so item 4 lands in slot 1 and item
  // 6 opens the second page.
  EXPECT_EQ(dealt["Hats"], "0:1 1:4 2:2 3:5 4:3 | 0:6 | ");
  // Center items take slot 2, one to a page, so 13 has to wait for the second. The others fill 0,
  // 1, 3 and 4 in the order given: 16, 19, 22, 25, and then 28 on the next page.
  EXPECT_EQ(dealt["Earrings"], "0:16 1:19 2:10 3:22 4:25 | 0:28 2:13 | ");
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("[999] has no record")));
}

TEST_F(PlayScenes, ThePageDecidesTheToolAndAnEmptyCategoryHasNoPages) {
  // Leaves the character three items, all necklaces, so Colors is sure to be empty.
  AddResource("text/KivoMetaGame2/Game/Main/Characters.json", R"([{"ID": 1, "Item_IDs": "1-3"}])");
  EnterSalon(GameTheme::Malibu);
  const auto tool_in_hand = [&] {
    Hold({{400, -500}});
    const auto tools = Harness::All<ToolInHand>();
    // The kind must be read while the finger is down, before the release puts the tool away.
    const ToggleItemKind kind = tools.empty() ? ToggleItemKind::None : tools[0]->Held().kind;
    game->Up();
    return EnumName(kind);
  };
  EXPECT_EQ(tool_in_hand(), "None");
  Tap("Towel/Toggle");
  Tap("Towel/Toggle");
  EXPECT_EQ(tool_in_hand(), "Towel") << "a second tap doesn't put it away";
  TurnPage(1);
  EXPECT_EQ(tool_in_hand(), "None");
  TurnPage(-1);
  EXPECT_EQ(tool_in_hand(), "Towel");

  ChooseCategory(GameCategory::Colors);
  // Turning a page where there are none must do no harm.
  TurnPage(1);
  EXPECT_THAT(OnPage<Item>(), IsEmpty());
  EXPECT_EQ(tool_in_hand(), "None");

  Salon().OpenCategoryWindow();
  game->Wait(0.5);
  Tap("Content/Necklaces");
  EXPECT_EQ(OnPage<Item>().size(), 3u);
}

TEST_F(PlayScenes, NewItemsWearABadgeUntilThePhoto) {
  EnterSalon(GameTheme::Malibu);
  Prefs::SetText("new_item_ids", "[46, 4]");
  // The second visit picks up the ids stored after the first.
  EnterSalon(GameTheme::Malibu);
  ChooseCategory(GameCategory::Necklaces);
  EXPECT_EQ(Harness::Find("new")->GetAbove<ThumbnailItem>()->ID(), 4);
  Tap("CameraButton");
  // Taking the photo strikes off item 4, whose badge was on the open page, and keeps 46 for later.
  EXPECT_EQ(Prefs::GetText("new_item_ids"), "[46]");
}

TEST_F(PlayScenes, StoredNonsenseIsLoggedAndCountsAsTheDefault) {
  Launch();
  Prefs::SetInt("SelectSceneButtonIndexToFocusOn", 7);
  Prefs::SetText("new_item_ids", "[1,");
  WalkToSalon(GameTheme::Malibu);
  EXPECT_THAT(game->TakeErrors(),
              ElementsAre(HasSubstr("SelectSceneButtonIndexToFocusOn"), HasSubstr("new_item_ids")));
  // The walk replaces the 7, which is out of range, with a usable index.
  EXPECT_EQ(Prefs::GetInt("SelectSceneButtonIndexToFocusOn"), 1);

  // Valid text again, so that the errors below can come from the character id alone.
  Prefs::SetText("new_item_ids", "[]");
  // No theme has the value 9. The salon and the photo scene each read it, log it and fall back to
  // the first character, hence two errors and the Malibu background.
  EnterSalon(static_cast<GameTheme>(9));
  EXPECT_EQ(Salon().CharacterID, 1);
  Tap("CameraButton");
  EXPECT_EQ(Harness::Find("Frame/Room")->Get<Image>()->sprite->name, "BG_Malibu");
  EXPECT_THAT(game->TakeErrors(),
              ElementsAre(HasSubstr("character_id"), HasSubstr("character_id")));
}

TEST_F(PlayScenes, APhotoThatCannotBeWrittenIsNotCelebrated) {
  EnterSalon(GameTheme::Kitty);
  // A plain file under the folder's name makes the save fail.
  Files::Write(options.device / "gallery", "a file where the folder should be");
  Tap("CameraButton", 2);
  KivoCore::ScreenLoader::OnEndLoadingScreenCallback.Raise({});
  Tap("SnapshotButton", 1.5);
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("Gallery.Save: ")));
  EXPECT_THAT(game->TakeSounds(), Not(Contains("Photo Saved")));

  std::filesystem::remove(options.device / "gallery");
  // The failed attempt must leave the button working, so the same press succeeds once the file is
  // out of the way.
  Tap("SnapshotButton", 1.5);
  EXPECT_THAT(game->TakeSounds(), Contains("Photo Saved"));
  EXPECT_EQ(Harness::Find("SnapshotHolder")->Scale(), Vec2(0));
}

TEST_F(PlayScenes, OnlyTheCardInFocusPlaysAndEachVisitOpensOnTheNext) {
  LaunchManagers();
  const auto playing = [&] {
    game->Wait(2.5);
    std::string names;
    for (const auto& player : Harness::All<VideoPlayer>())
      names += player->Playing() ? player->Object().name : "";
    EXPECT_EQ(Harness::Find("Selectors/" + names)->Get<Image>()->sprite->name, "selector_selected");
    return names;
  };
  Scenes::Load("CharacterSelection");
  EXPECT_EQ(playing(), "Malibu");
  EXPECT_FALSE(Harness::Find("Malibu/Still"));
  Stroke({{300, 100}, {-280, 100}, {-280, 100}});
  EXPECT_EQ(playing(), "Kitty");
  game->Tap(At({440, 100}));
  EXPECT_EQ(playing(), "Paris");
  EXPECT_EQ(Harness::Find("Dot2")->Get<Image>()->sprite->name, "dot_selected");
  Scenes::Load("CharacterSelection");
  // The next visit counts from the card the last one opened on, Malibu, and not from Paris, where
  // it was left.
  EXPECT_EQ(playing(), "Kitty");
}

TEST_F(PlayScenes, AToolIsPutDownAsItsRowSays) {
  EnterSalon(GameTheme::Malibu);
  // The scissors' shower of cut hair goes on until it is taken away.
  TurnPage(1);
  game->Tap(OnPage<ToggleItem>()[1]->Object());
  Hold({{0, 400}, {60, 520}});
  // A Ref turns null when its object is destroyed, so the last check can ask whether the shower is
  // gone without touching a dead object.
  const Ref<ParticleSystem> shower =
      Harness::All<ToolInHand>().at(0)->Object().GetAllBelow<ParticleSystem>().at(0);
  game->Up();
  EXPECT_TRUE(shower->Emitting());
  game->Wait(0.3);
  EXPECT_FALSE(shower);

  // A spray drawn up from the strip is held at the finger.
  ChooseCategory(GameCategory::Colors);
  const Vec2 slot = PlaceOf(OnPage<HairSpray>()[0]->Object());
  // Starts on the spray's slot and leaves the strip upwards before moving sideways.
  const std::vector<Vec2> path{slot, slot + Vec2(0, 200), {-150, 300}, {100, 420}};
  Hold(path);
  const SceneObject& spray = Harness::All<ToolInHand>().at(0)->Object();
  EXPECT_LT(glm::distance(PlaceOf(spray), path.back()), 2) << PlaceOf(spray).y;
  game->Up();
}

TEST_F(PlayScenes, SmallHelpersKeepTheirGeometry) {
  EnterSalon(GameTheme::Malibu);
  SceneObject& view = SceneObject::Create("View");
  view.SetExtent(Vec2(200));
  Game::Utils::SetItem(Model::Manager::Items().at(1), "Malibu", view, 20);
  // The diagonal is what is fitted: 200 less the margin of 20.
  EXPECT_NEAR(glm::length(view.Child(0).Extent()), 180, 0.01);
  Game::Utils::SetItem(Model::Manager::Items().at(181), "Malibu", view, 20);
  // Lets the first item's view go, so the two children counted next both belong to item 181.
  game->Frames();
  ASSERT_EQ(view.ChildCount(), 2);
  // The second piece is set off by half its own width plus 4, which keeps its near edge clear of
  // the middle.
  EXPECT_NEAR(view.Child(1).Offset().x, view.Child(1).Width() / 2 + 4, 0.01);

  // A band of a single point is still enough to hang an earring.
  PolygonCollider& hook = view.Add<PolygonCollider>();
  hook.paths = {{{-1, -10}, {0, 2}, {1, -10}}};
  Earings::EditPolygonCollider2D(hook, false);
  // Of the triangle just the top point stays, and that single point must still register a touch
  // with the head.
  EXPECT_THAT(hook.paths, ElementsAre(ElementsAre(Vec2(0, 2))));
  EXPECT_TRUE(hook.Touches(*Salon().Character().Head().Get<Collider>()));

  const auto data =
      FromJsonText<GameData>(R"({"panels": {"panel_4": [{"colors": ["255 0 51"]}]}})");
  // Decimal 255, 0 and 51 are FF, 00 and 33 in hex; the alpha, which the text leaves out, is full.
  EXPECT_EQ(data.panels.panel_4.at(0).Colors().at(0).Hex(), "FF0033FF");
}

}  // namespace
