/*
 * Drives a scene of five cards by pointer, wheel and code, and checks where the carousel comes to
 * rest and which events it raises on the way. SetUp builds the scene and records snaps and gained
 * or lost focus in heard, in the order they come. The tests compare that list and measure a card's
 * place as its distance from the middle.
 */
#include "shell/carousel/focus_effects.h"
#include "shell/carousel/scroll_focus_controller.h"
#include "support/engine_test.h"

namespace KivoCore::Carousel {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Five cards, 200 apart, of which the second starts in the middle.
class CarouselTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddResource("templates/Card.json", R"({"rect": {"size": 200}, "components": {
      "DynamicScrollPoint": {},
      "FocusSwitch": {"scrollPoint": "."},
      "SizeDeltaFocusEffect": {"dynamicScrollPoint": ".", "rectTransform": ".", "useX": true,
                               "referenceSize": 200, "minEffectDistance": 0.25}}})");
    // The padding of 100 is (400 - 200) / 2, the space an end card needs beside it to stand in the
    // middle of the view.
    SceneObject& object = Spawn(R"({"rect": {"size": 400}, "components": {
      "TouchArea": {}, "UiGroup": {},
      "ScrollView": {"content": "Cards", "vertical": false},
      "ScrollRectController": {"scrollRect": "."},
      "EasedScrollRectMover": {"scrollController": ".", "scrollRect": ".", "canvasGroup": ".",
                               "settings": {"animationLength": 0.5}},
      "ScrollFocusController": {"scrollRect": ".", "scrollMover": ".", "first": "1",
                                "focusPoints": ["0", "1", "2", "3", "4"]}},
      "children": [{"name": "Cards", "rect": {"size": 200}, "components": {
          "HorizontalLayout": {"padding": [100, 0, 100, 0]}, "ContentFitter": {"width": "Min"}},
        "children": [{"name": "0", "template": "Card"}, {"name": "1", "template": "Card"},
                     {"name": "2", "template": "Card"}, {"name": "3", "template": "Card"},
                     {"name": "4", "template": "Card"}]}]})",
                                root);
    carousel = object.Get<ScrollFocusController>();
    game->Frames(3);
    carousel->OnBeforeSnapToScrollPoint.Subscribe(
        object, [this](ScrollPoint& point) { heard.push_back("snap " + point.Object().name); });
    for (const Ref<ScrollPoint>& point : carousel->focusPoints) {
      const std::string name = point->Object().name;
      point->OnFocus.Subscribe(object, [this, name] { heard.push_back("focus " + name); });
      point->OnFocusLost.Subscribe(object, [this, name] { heard.push_back("lost " + name); });
    }
  }

  SceneObject& Card(int index) const { return carousel->focusPoints[index]->Object(); }
  float PlaceOf(int index) const { return root->ToLocal(Card(index).WorldPosition()).x; }
  /// Comes to rest before it lets go.
  void DragSlowly(float distance) {
    game->Down(At(0, 0));
    // A first step of 15 starts the drag in its direction; distance is counted from there, not
    // from the press.
    game->Move(At(std::copysign(15, distance), 0));
    game->Glide(At(std::copysign(15, distance) + distance, 0));
    game->Wait(0.5);
    game->Up();
  }

  Ref<ScrollFocusController> carousel;
  std::vector<std::string> heard;
};

TEST_F(CarouselTest, ASlowDragSnapsAtOnceToTheNearestCard) {
  EXPECT_NEAR(PlaceOf(1), 0, 0.1f);
  DragSlowly(-80);
  EXPECT_THAT(heard, ElementsAre("snap 1"));
  game->Wait(1);
  EXPECT_NEAR(PlaceOf(1), 0, 0.1f);

  // Card 1 goes to -120 and card 2 to 80, so 2 is nearer; after the drag of -80 they stood at -80
  // and 120. Card 1 loses focus with the snap, card 2 gains it only on arrival.
  DragSlowly(-120);
  EXPECT_EQ(carousel->current, carousel->focusPoints[2]);
  EXPECT_THAT(heard, ElementsAre("snap 1", "snap 2", "lost 1"));
  game->Wait(1);
  EXPECT_EQ(heard.back(), "focus 2");
  EXPECT_NEAR(PlaceOf(2), 0, 0.1f);
}

TEST_F(CarouselTest, AFlingCoastsBeforeItSnapsAndATouchCallsTheSnapOff) {
  game->Drag(At(100, 0), At(-50, 0), 8);
  EXPECT_THAT(heard, testing::IsEmpty());
  // After a drag of 150 card 2 would be the nearest, but the momentum carries on to card 3, and
  // card 2 is passed without an event.
  game->Wait(3);
  EXPECT_THAT(heard, ElementsAre("snap 3", "lost 1", "focus 3"));
  EXPECT_NEAR(PlaceOf(3), 0, 0.1f);

  heard.clear();
  game->Drag(At(-50, 0), At(100, 0), 8);
  game->Down(At(0, 0));
  game->Wait(2);
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(CarouselTest, AGlideIgnoresTouchesOrGivesWayToThem) {
  carousel->MoveTo(carousel->focusPoints[4]);
  game->Drag(At(-100, 0), At(100, 0));
  game->Wait(1);
  EXPECT_NEAR(PlaceOf(4), 0, 0.1f);

  carousel->scrollMover->blockInputDuringScroll = false;
  carousel->MoveTo(carousel->focusPoints[0]);
  game->Frames(5);
  game->Down(At(0, 0));
  const float caught = PlaceOf(0);
  game->Wait(1);
  EXPECT_EQ(PlaceOf(0), caught);
  // MoveTo raises no snap, and card 0 never reports focus because the touch stopped the glide
  // before it arrived.
  EXPECT_THAT(heard, ElementsAre("lost 1", "focus 4", "lost 4"));
}

TEST_F(CarouselTest, TheWheelSnapsAfterAPause) {
  game->Move(At(0, 0));
  Input::Post({.kind = InputEvent::Kind::Wheel, .value = {0, -1}});
  game->Wait(0.45);
  EXPECT_THAT(heard, testing::IsEmpty());
  // The pause ends between 0.45 and 0.6 seconds after the wheel turned; focus 2 is still missing
  // because the glide of 0.5 seconds is under way.
  game->Wait(0.15);
  EXPECT_THAT(heard, ElementsAre("snap 2", "lost 1"));
}

TEST_F(CarouselTest, WithoutAFirstPointTheFirstMoveChoosesOne) {
  carousel->current = nullptr;
  carousel->MoveTo(carousel->focusPoints[3]);
  EXPECT_EQ(carousel->current, carousel->focusPoints[3]);
}

TEST_F(CarouselTest, EffectsFollowTheDistanceToTheMiddle) {
  std::vector<bool> switches;
  Card(2).Get<FocusSwitch>()->OnSwitchState.Subscribe(*root,
                                                      [&](bool on) { switches.push_back(on); });
  EXPECT_THAT(Card(1).Scale(), support::IsNear(1, 1, 0.01f));
  EXPECT_THAT(Card(3).Scale(), support::IsNear(0.5f, 1, 0.01f));

  game->Down(At(150, 0));
  game->Move(At(135, 0));
  game->Glide(At(35, 0));
  // Card 2 has come from 200 to 100 off the middle, so its scale is halfway between 1 in the
  // middle and 0.5 far out.
  EXPECT_NEAR(Card(2).Scale().x, 0.75f, 0.01f);
  // Another 225 takes card 2 through the middle to -125 and brings card 3 to 75, so the switch
  // goes on once and off once.
  game->Glide(At(-190, 0));
  EXPECT_THAT(switches, ElementsAre(true, false));
}

}  // namespace
}  // namespace KivoCore::Carousel
