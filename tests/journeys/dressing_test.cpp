/*
 * Drives the salon with a simulated finger and checks where worn items end up, both in the scene
 * and in the pixels on the screen. Wear() pulls a thumbnail from the strip onto her, Shift() drags
 * something already worn, and GripOn() finds the point where the finger can take hold of it.
 * Whether a thumbnail is still shown tells the tests if its item can be taken again. The pixel
 * checks compare captures taken with an item's picture switched on and off. Wear() needs a salon
 * that has been entered, because it asks it for the open category.
 */
#include <set>

#include "engine/motion/skeleton.h"
#include "engine/render/screen.h"
#include "library/scene/library_manager.h"
#include "salon_model/accessories/item_user.h"
#include "salon_model/assets_info.h"
#include "support/salon_test.h"

namespace {

using namespace engine;
using drive::Harness;
using support::IsNear;
using testing::IsEmpty;
using testing::SizeIs;

class Dressing : public support::SalonTest {
 protected:
  // Where the finger is when an earring's hook lies on an ear.
  static constexpr Vec2 kLeftEar{-255, 80}, kRightEar{255, 80};

  // The slot counts within the page that is open, and one beyond it throws. The thumbnail is
  // returned so that the caller can ask whether the drop took it off the strip.
  Ref<ThumbnailItem> Wear(GameCategory category, int slot, Vec2 place) {
    if (Salon().CurrentGameCategory() != category) ChooseCategory(category);
    const Ref<ThumbnailItem> thumbnail = OnPage<ThumbnailItem>().at(slot);
    PullOut(thumbnail->Object(), {place});
    return thumbnail;
  }

  static const Sprite& PictureOf(const Object& worn) { return worn->Get<SpriteView>()->sprite; }

  /// A point of the stage at which a finger gets hold of it.
  static Vec2 GripOn(const Object& worn) {
    const Box bounds = worn->World().Bounds(PictureOf(worn)->Area());
    // The search runs from the centre of the picture down its middle line in steps of 5% of the
    // height, because the collider need not cover the centre. The bounds are in world units, and
    // the finger's stage has 100 to each of them.
    for (float y = 0.5f; y > 0; y -= 0.05f) {
      if (worn->Get<Collider>()->Contains(bounds.At({0.5f, y})))
        return bounds.At({0.5f, y}) * 100.0f;
    }
    throw std::runtime_error("nothing to hold");
  }

  void Shift(const Object& worn, Vec2 by) {
    // All three points are worked out before the finger moves, so the drag itself doesn't shift
    // its own target.
    Stroke({GripOn(worn), GripOn(worn) + Vec2(0, 40), GripOn(worn) + by});
  }

  /// The width and height of the place that takes an earring.
  static Vec2 Across(const SceneObject& ear) {
    const Polygon& outline = ear.Get<PolygonCollider>()->paths.at(0);
    // The box starts from a point of the outline. Starting from an empty box at the origin would
    // stretch the result to there.
    Box bounds{outline.front(), outline.front()};
    for (const Vec2 point : outline) bounds = bounds.Union({point, point});
    return bounds.Extent();
  }

  /// The share of the lower half of its picture, where an earring's charm hangs, that is not drawn
  /// over. She holds still while it is measured.
  double CharmShown(const Object& worn) {
    Skeleton& skeleton = *Salon().Character().Object().Get<Skeleton>();
    // The captures are compared pixel by pixel, so any movement between them would count as part
    // of the earring.
    skeleton.timeScale = 0;
    SpriteView& view = *worn->Get<SpriteView>();
    const auto screen = [&] {
      game->Frames();
      return Screen::Capture();
    };
    // Three captures tell the charm from what covers it: the earring as worn, the scene without
    // it, and the earring drawn in front of the rest. Its own depth is put back afterwards.
    const Bitmap as_worn = screen();
    view.SetEnabled(false);
    const Bitmap bare = screen();
    view.SetEnabled(true);
    const Depth depth = std::exchange(view.depth, {SortingLayer("UI"), 1000});
    const Bitmap in_front = screen();
    view.depth = depth;
    skeleton.timeScale = 1;

    const Box picture = worn->World().Bounds(view.Area());
    // The screen's rows run downwards, so the centre of the picture gives the first row and its
    // lowest edge the last.
    const Size first(Harness::OnScreen({picture.min.x, picture.Centre().y})),
        last(Harness::OnScreen({picture.max.x, picture.min.y}));
    int charm = 0, shown = 0;
    for (int y = first.y; y < last.y; ++y) {
      for (int x = first.x; x < last.x; ++x) {
        // A pixel belongs to the charm if the earring changes it when drawn in front. It is shown
        // if the earring also changes it as worn. With 200 such pixels and 60 of them under hair,
        // the result is 140 / 200 = 0.7.
        if (in_front.At(x, y) == bare.At(x, y)) continue;
        ++charm;
        shown += as_worn.At(x, y) != bare.At(x, y);
      }
    }
    // With no charm found the share is 0, which fails the caller's check and avoids a division by
    // zero.
    return charm ? static_cast<double>(shown) / charm : 0;
  }
};

TEST_F(Dressing, OneOfEachKindEndsUpInThePhoto) {
  Launch();
  WalkToSalon(GameTheme::Candy);
  EXPECT_FALSE(Harness::Find("ScaleSlider"));

  EXPECT_FALSE(Wear(GameCategory::Necklaces, 1, {0, -260})->Shown());
  EXPECT_EQ(Worn("neckless").back()->Parent()->tag, "Body");
  // One thumbnail serves both ears, so it stays on the strip until the second ear has its earring
  // too.
  EXPECT_TRUE(Wear(GameCategory::Earrings, 1, kLeftEar)->Shown());
  EXPECT_FALSE(Wear(GameCategory::Earrings, 1, kRightEar)->Shown());
  ASSERT_THAT(Worn("earings"), SizeIs(2));
  EXPECT_EQ(PictureOf(Worn("earings")[0])->name[0], 'L');
  EXPECT_EQ(PictureOf(Worn("earings")[1])->name[0], 'R');
  Wear(GameCategory::Pins, 2, {-160, 400});
  EXPECT_TRUE(Wear(GameCategory::Sunglasses, 0, {400, -560})->Shown()) << "a miss";
  Wear(GameCategory::Sunglasses, 0, {0, 210});

  ChooseCategory(GameCategory::Tops);
  const Ref<ThumbnailItem> old_top = OnPage<ThumbnailItem>()[4];
  ASSERT_EQ(old_top->ID(), 718);
  EXPECT_FALSE(old_top->Shown());
  // The new top takes the old one's place and sends its thumbnail back to the strip. It is dropped
  // off centre at x 60 and must still come to rest at 0.
  EXPECT_FALSE(Wear(GameCategory::Tops, 0, {60, -200})->Shown());
  EXPECT_TRUE(old_top->Shown());
  EXPECT_EQ(PictureOf(Worn("dressTop")[0])->name, "tops_706");
  EXPECT_NEAR(Worn("dressTop")[0]->Position().x, 0, 0.01);

  const Ref<ThumbnailItem> hat_thumbnail = Wear(GameCategory::Hats, 3, {0, 520});
  const Object hat = Worn("hat").at(0);
  Stroke({PlaceOf(*Harness::Find("ScaleSlider/Track/Handle")), {-396, 900}});
  EXPECT_EQ(hat->Scale(), Vec2(2));
  Stroke({PlaceOf(*Harness::Find("ScaleSlider/Track/Handle")), {-396, 28}});
  EXPECT_EQ(hat->Scale(), Vec2(1)) << "it snaps to its natural size";
  Stroke({PlaceOf(*Harness::Find("RotateSlider/Track/Handle")), {70, -590}});
  EXPECT_NEAR(hat->Angle(), 45, 1);
  // Thrown off, the hat is destroyed, so the reference held here tests false. Its slider goes with
  // it.
  Shift(hat, {-420, 420});
  EXPECT_FALSE(hat);
  EXPECT_TRUE(hat_thumbnail->Shown());
  EXPECT_FALSE(Harness::Find("ScaleSlider"));

  // Each is in the photo when the screen matches the photo there only for as long as it is drawn.
  const Bitmap photo = SavePhoto();
  game->Wait(3);
  // Counts the pixels of the area that the screen and the photo have in common. The frames come
  // first so that a picture just switched on or off has been drawn.
  const auto matching = [&](const Box& area) {
    game->Frames();
    const Bitmap screen = Screen::Capture();
    const Size first(Harness::OnScreen({area.min.x, area.max.y})),
        last(Harness::OnScreen({area.max.x, area.min.y}));
    int same = 0;
    for (int y = first.y; y < last.y; ++y) {
      for (int x = first.x; x < last.x; ++x) same += screen.At(x, y) == photo.At(x, y);
    }
    return same;
  };
  const auto worn = Harness::All<DragItem>();
  EXPECT_THAT(worn, SizeIs(7));
  for (const Ref<DragItem>& item : worn) {
    SpriteView& view = *item->Object().Get<SpriteView>();
    const Box area = item->Object().World().Bounds(view.Area());
    // If 4,200 pixels match with the item drawn and 3,600 without it, the photo owes 600 of them
    // to the item. More than 100 are asked for.
    const int with = matching(area);
    view.SetEnabled(false);
    EXPECT_GT(with - matching(area), 100) << view.sprite->name;
    // Items can overlap, so each is switched on again before the next one is measured.
    view.SetEnabled(true);
  }
}

TEST_F(Dressing, EarringsChangeSidesAndKeepTheirThumbnailRight) {
  EnterSalon(GameTheme::Candy);
  Wear(GameCategory::Earrings, 1, kLeftEar);
  Wear(GameCategory::Earrings, 1, kLeftEar + Vec2(-20, 10));
  ASSERT_THAT(Worn("earings"), SizeIs(1)) << "the same side only moves";
  Ref<ThumbnailItem> thumbnail = Wear(GameCategory::Earrings, 1, kRightEar);

  // The ears are 510 apart, from -255 to 255, so a shift of 530 carries the left earring onto the
  // right ear.
  Shift(Worn("earings")[0], {530, 0});
  ASSERT_THAT(Worn("earings"), SizeIs(1)) << "it replaces its twin";
  EXPECT_EQ(PictureOf(Worn("earings")[0])->name[0], 'R');
  EXPECT_TRUE(thumbnail->Shown());

  // Carried over the middle and thrown off, it frees the side that it came from.
  Wear(GameCategory::Earrings, 1, kLeftEar);
  // With the page of hats open, the side has to be freed while the earrings are not on the strip.
  ChooseCategory(GameCategory::Hats);
  Shift(Worn("earings")[1], {640, -500});
  // The thumbnail goes only when both ears are taken, so its absence shows that this drop found
  // the left ear free.
  EXPECT_FALSE(Wear(GameCategory::Earrings, 1, kLeftEar)->Shown());
  EXPECT_THAT(Worn("earings"), SizeIs(2));
}

TEST_F(Dressing, WhereverAnEarAcceptsAnEarringItsCharmShows) {
  // Heights of the finger from above the ear to below the jaw; the earring hangs 100 above it.
  constexpr int kHighest = 240, kLowest = -100, kStep = 20;
  constexpr double kEnough = 0.5;  // of the charm's pixels
  for (int id = 1; id <= 5; ++id) {
    for (const Vec2 ear : {kLeftEar, kRightEar}) {
      SCOPED_TRACE(EnumName(static_cast<GameTheme>(id)) +
                   (ear.x < 0 ? ", left ear" : ", right ear"));
      // The salon is entered afresh for each ear, so no earring from the other side is left over
      // and worn[0] is the one under test.
      EnterSalon(static_cast<GameTheme>(id));
      ChooseCategory(GameCategory::Earrings);
      const Vec2 across = Across(*Harness::Find(ear.x < 0 ? "Head/LeftEar" : "Head/RightEar"));
      EXPECT_GE(std::min(across.x, across.y), 140) << "a small hand finds the ear";
      const Object thumbnail = OnPage<ThumbnailItem>().at(0)->Object();
      int hung = 0;
      // From 240 down to -100 in steps of 20 makes 18 drops for each ear.
      for (int y = kHighest; y >= kLowest; y -= kStep) {
        Hold({PlaceOf(*thumbnail), PlaceOf(*thumbnail) + Vec2(0, 200), {ear.x, y}});
        game->Frames(2);
        // The place is read while the finger is still down, since the ItemUser exists only during
        // the drag.
        const Vec2 held = PlaceOf(Harness::All<ItemUser>().at(0)->Object());
        game->Up();
        // A drop on the side that already wears it moves that earring; a miss leaves it.
        const auto worn = Worn("earings");
        // Neighbouring drops are 20 apart, so an earring left hanging from an earlier one is well
        // over 3 away from this one and isn't measured twice.
        if (worn.empty() || glm::distance(PlaceOf(*worn[0]), held) > 3) {
          game->Wait(0.7);
          continue;
        }
        ++hung;
        game->Wait(3);  // her reaction is over
        EXPECT_GT(CharmShown(worn[0]), kEnough) << "dropped with the finger at y " << y;
      }
      // If no drop were accepted, the checks on the charm would never run and the test would pass
      // without having tested anything.
      EXPECT_GT(hung, 0);
    }
  }
}

TEST_F(Dressing, TheTopComesOffOnlyAmongTheTops) {
  EnterSalon(GameTheme::Panda);
  const Object top = Worn("dressTop").at(0);
  const Vec2 place = top->Position();
  // Another category is open here, so a drag that would otherwise take the top off must not move
  // it at all.
  Shift(top, {400, 0});
  EXPECT_EQ(top->Position(), place);

  ChooseCategory(GameCategory::Tops);
  // This shift is only 100 long, and the top returns to its place. The longer one below takes it
  // off.
  Shift(top, {80, 60});
  EXPECT_THAT(top->Position(), IsNear(place.x, place.y, 0.01));
  EXPECT_FALSE(OnPage<ThumbnailItem>().at(0)->Shown());
  Shift(top, {400, 0});
  // Unlike a hat, the top is switched off and not destroyed. The next top is worn by the same
  // object, which is why `top` can be asked again at the end.
  EXPECT_FALSE(top->Active());
  EXPECT_TRUE(OnPage<ThumbnailItem>().at(0)->Shown());
  Wear(GameCategory::Tops, 1, {0, -240});
  EXPECT_TRUE(top->Active());
}

TEST_F(Dressing, AnInterruptedDragLeavesNothingOnTheFinger) {
  // The checks after an interruption are shared, so each entry must leave a salon open with a
  // strip of thumbnails that has another page.
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"focus",
       [&] {
         game->Focus(false);
         game->Focus(true);
       }},
      {"category", [&] { Salon().BuildPanels(GameCategory::Hats); }},
      {"library",
       [&] {
         KivoCore::Library::LibraryManager::OpenScene(KivoCore::Library::LibraryType::Regular,
                                                      Scenes::Mode::OnTop);
         game->Wait(1);
         game->Up();
         game->Back();
         game->Wait(1);
         // Offline, the library's pictures fail.
         EXPECT_THAT(game->TakeErrors(),
                     testing::Each(testing::Not(testing::StartsWith(Log::kCaughtPrefix.data()))));
       }},
      {"leaving",
       [&] {
         game->Back();
         game->Wait(1);
         game->Up();
         EnterSalon(GameTheme::Kitty);
         ChooseCategory(GameCategory::Sunglasses);
       }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    EnterSalon(GameTheme::Kitty);
    ChooseCategory(GameCategory::Sunglasses);
    // Hold() leaves the finger down, so the interruption falls in the middle of the drag. The
    // assertion after it makes sure that a drag had begun.
    Hold({{-370, -850}, {-370, -600}, {-400, -400}});
    ASSERT_THAT(Harness::All<ItemUser>(), SizeIs(1));
    interrupt();
    game->Frames(2);
    EXPECT_THAT(Harness::All<ItemUser>(), IsEmpty());
    // After "focus" and "category" the finger is lifted only now, when the drag is already over,
    // and that late lift must not drop anything.
    game->Up();
    EXPECT_TRUE(OnPage<ThumbnailItem>().at(0)->Shown());
    const int first = OnPage<ThumbnailItem>().at(0)->ID();
    TurnPage(1);
    EXPECT_NE(OnPage<ThumbnailItem>().at(0)->ID(), first) << "the strip scrolls again";
  }
}

TEST_F(Dressing, EveryItemHasItsPicturesAndOnePlaceOnTheStrip) {
  for (int id = 1; id <= 5; ++id) {
    EnterSalon(static_cast<GameTheme>(id));
    // A multiset keeps duplicates, so an item that is on the strip in two places is noticed.
    std::multiset<int> shown;
    for (int category = 1; category <= static_cast<int>(GameCategory::Tops); ++category) {
      ChooseCategory(static_cast<GameCategory>(category));
      for (const Ref<Item>& item : Harness::All<Item>()) shown.insert(item->ID());
      for (const Ref<ThumbnailItem>& thumbnail : Harness::All<ThumbnailItem>()) {
        EXPECT_TRUE(thumbnail->Object().GetBelow<Image>()->sprite) << thumbnail->ID();
        for (const bool left : {true, false}) {
          const Sprite worn = AssetsInfo::LoadWorn(Model::Manager::Items().at(thumbnail->ID()),
                                                   Salon().ThemeName(), left);
          EXPECT_TRUE(worn && !worn->outline.empty()) << thumbnail->ID();
        }
      }
    }
    // The fixed count catches a loss on both sides at once, which the comparison of the strip with
    // the model would let through.
    EXPECT_THAT(shown, SizeIs(196));
    EXPECT_THAT(shown,
                testing::UnorderedElementsAreArray(Model::Manager::Characters().at(id).Items()));
  }
}

}  // namespace
