/*
 * Drags, wheels and releases a list through posted input and checks how far it has moved. The
 * fixture builds the view once for a test, Pull makes a drag of known length, and Scrolled reads
 * the result. Lift is left to the test, as what happens before and after it differs.
 */
#include "engine/ui/scroll_view.h"

#include "widget_test.h"

namespace engine {
namespace {

/// A view 400 high over a list 2400 high, which starts at its top.
class ScrollViewTest : public WidgetTest {
 protected:
  // Can use Show here because the base class, whose constructor makes the root, is complete before
  // this member is set.
  ScrollView& view = *Show(R"({"rect": {"size": 400},
    "components": {"TouchArea": {}, "ScrollView": {"content": "List", "horizontal": false}},
    "children": [{"name": "List",
                  "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [900, 2400]}}]})")
                          .Get<ScrollView>();

  // 0 at the top of the list, and 2400 - 400 = 2000 at its end.
  float Scrolled() const { return view.content->Offset().y; }

  /// Leaves the finger down, `distance` above where the drag began.
  void Pull(float distance) {
    // The first 30 units only get the drag going and don't scroll: the finger ends 230 up after
    // Pull(200), and the list has moved 200.
    const Vec2 start(0, std::copysign(30, distance));
    PressAt({0, 0});
    DragTo(start);
    // Drifts 5 sideways in a step, which a view with "horizontal" off has to ignore.
    for (int step = 1; step <= 10; ++step) DragTo(start + Vec2(5, distance / 10) * float(step));
  }
};

TEST_F(ScrollViewTest, FollowsTheFingerThenCoastsUntilTouched) {
  Vec2 told{-1};
  view.onValueChanged.Subscribe(view, [&](Vec2 position) { told = position; });
  Pull(200);
  EXPECT_NEAR(Scrolled(), 200, 1);
  EXPECT_EQ(view.content->Offset().x, 0);
  // The position told is 1 at the top and 0 at the end, so 1 - 200 / 2000 = 0.9.
  EXPECT_NEAR(told.y, 0.9f, 0.001f);
  Lift();
  EXPECT_GT(view.velocity.y, 700);
  Frames(20);
  EXPECT_GT(Scrolled(), 350);

  PressAt({0, 0});
  const float caught = Scrolled();
  Frames(5);
  EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, EndsBehaveByMovement) {
  using enum ScrollView::Movement;
  const std::tuple<ScrollView::Movement, float, float> cases[] = {
      {Elastic, -86, 0}, {Clamped, 0, 0}, {Unrestricted, -200, -200}};
  // Without coasting, what moves the list after the release is the kind of movement alone.
  view.inertia = false;
  for (const auto& [movement, pulled, released] : cases) {
    view.movement = movement;
    view.SetVerticalPosition(1);
    Pull(-200);
    EXPECT_NEAR(Scrolled(), pulled, 1) << EnumName(movement);
    Lift();
    Frames(60);
    EXPECT_NEAR(Scrolled(), released, 1) << EnumName(movement);
  }
}

TEST_F(ScrollViewTest, SwitchedOffMidDragItLetsGoForGood) {
  Pull(100);
  view.SetEnabled(false);
  DragTo({0, 300});
  view.SetEnabled(true);
  // The finger is still down when the view is back on, but its old drag must not be taken up
  // again.
  DragTo({0, 400});
  Lift();
  Frames(10);
  EXPECT_NEAR(Scrolled(), 100, 1);
}

TEST_F(ScrollViewTest, WheelStopsAtTheEnds) {
  DragTo({0, 0});
  // A notch is 120 units: two make 240, five back would pass the top and stop at 0, and a hundred
  // stop at 2000.
  for (const auto& [notches, scrolled] : {std::pair(-2, 240), {5, 0}, {-100, 2000}}) {
    Input::Post({.kind = InputEvent::Kind::Wheel, .value = Vec2(0, notches)});
    Frames(1);
    EXPECT_NEAR(Scrolled(), scrolled, 0.1f);
  }
  EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-4f);
}

}  // namespace
}  // namespace engine
