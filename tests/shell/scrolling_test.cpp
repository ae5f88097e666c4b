/*
 * Drives scroll views with simulated pointers and checks where their content comes to rest. The
 * paged strip is set up once in a fixture: its router passes drags on, a static handler records
 * the pages it reports, and the dots are read back as a string. The later tests build their own
 * trees, one with a view nested in another and one with an endless row of icons. Pointer positions
 * and measured places share the coordinates of the root, with zero in the middle.
 */
#include "shell/scrolling/inner_scroll_rect.h"
#include "shell/scrolling/snap_scroll_rect.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

/// Hands drags to the pages, as the styling scene's strip does.
struct DragRouter : Component, DragListener {
  // The strip is looked up on the router's own object, so both components have to sit on the same
  // one.
  void OnDrag(const PointerEvent&) override { Object().Get<SnapScrollRect>()->OnDrag(); }
  void OnEndDrag(const PointerEvent&) override { Object().Get<SnapScrollRect>()->DragEnd(); }
};

/// Five pages, each 100 wide.
class PagedStripTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The strip below names this template for its dots, so it is registered before the strip is
    // spawned. A dot counts as lit when its child is active.
    AddResource("templates/Dot.json", R"({"children": [{"name": "Full", "active": false}]})");
    Spawn(R"({"components": {"Loader": {}}})");
    SceneObject& object = Spawn(R"({"rect": {"size": 100}, "components": {"TouchArea": {},
      "ScrollView": {"content": "Pages", "vertical": false},
      "SnapScrollRect": {"scrollBarPoint": "Dot", "scrollBarPointsGrid": "Dots",
                         "leftSoundEvent": "Swipe Left", "rightSoundEvent": "Swipe Right"}},
      "children": [{"name": "Pages", "rect": {"size": [500, 100]}}, {"name": "Dots"}]})",
                                root);
    object.Add<DragRouter>();
    strip = object.Get<SnapScrollRect>();
    SnapScrollRect::MoveToPanelHandler.Subscribe(object,
                                                 [this](int page) { told.push_back(page); });
  }

  void Drag(float distance, bool fling) {
    // The first move is a separate step of 15 in the drag's own direction, which gets the drag
    // started. The glide then covers the whole distance from there.
    const float slack = std::copysign(15, distance);
    game->Down(At(0, 0));
    game->Move(At(slack, 0));
    game->Glide(At(slack + distance, 0), 4);
    // Resting for a second before the release takes the speed out of the drag, so that distance
    // alone decides the page.
    if (!fling) game->Wait(1);
    game->Up();
  }
  /// "..o..".
  std::string Dots() const {
    std::string dots;
    for (const auto& dot : strip->scrollBarPointsGrid->Children()) {
      dots += dot->Child(0).Active() ? 'o' : '.';
    }
    return dots;
  }

  Ref<SnapScrollRect> strip;
  std::vector<int> told;
};

TEST_F(PagedStripTest, DragsAndFlingsChooseThePage) {
  struct Case {
    int start;
    float distance;
    bool fling;
    int page;
    std::string sound;
  };
  // Negative distances lead to higher pages. A slow drag of 40 on a page of 100 falls back, while
  // one of 60 turns the page; a fling needs just 20. At the first and last page an outward fling
  // changes nothing and makes no sound.
  const Case cases[] = {{2, -40, false, 2, ""},
                        {2, -60, false, 3, "Swipe Right"},
                        {2, 80, false, 1, "Swipe Left"},
                        {2, 144, false, 0, "Swipe Left"},
                        {2, -20, true, 3, "Swipe Right"},
                        {2, 20, true, 1, "Swipe Left"},
                        {0, 60, true, 0, ""},
                        {4, -60, true, 4, ""}};
  for (const auto& [start, distance, fling, page, sound] : cases) {
    SCOPED_TRACE(fmt::format("from {} by {}", start, distance));
    strip->startIndex = start;
    strip->Init(5);
    game->Frames();
    Drag(distance, fling);
    game->Wait(3);
    // One report is expected even when the page stays the same, and none from Init. The exchange
    // empties the list for the next case.
    EXPECT_THAT(std::exchange(told, {}), ElementsAre(page));
    // Five pages have four steps between them, so page 3 rests at 3 / 4 = 0.75.
    EXPECT_NEAR(strip->ScrollValue(), page / 4.0f, 1e-3f);
    EXPECT_EQ(Dots(), std::string(5, '.').replace(page, 1, "o"));
    EXPECT_EQ(game->TakeSounds(), std::vector<std::string>(sound.empty() ? 0 : 1, sound));
  }
}

TEST_F(PagedStripTest, ANewDragOrNewPagesEndTheGlide) {
  strip->Init(5);
  game->Frames();
  Drag(-20, true);
  // The new press comes right after the fling, while the strip is still gliding. If the drag did
  // not end the glide, the value would move on during the second of waiting.
  game->Down(At(0, 0));
  game->Move(At(15, 0));
  const float caught = strip->ScrollValue();
  game->Wait(1);
  EXPECT_EQ(strip->ScrollValue(), caught);
  game->Up();

  // The release just before could set the strip moving again; new pages have to cancel that and
  // start at the first one.
  strip->Init(2);
  game->Wait(1);
  EXPECT_NEAR(strip->ScrollValue(), 0, 1e-3f);
  EXPECT_EQ(Dots(), "o.");
}

using ScrollingTest = support::EngineTest;

TEST_F(ScrollingTest, AnInnerViewHandsCrosswiseDragsToTheOuterOne) {
  const SceneObject& outer = Spawn(R"({"rect": {"size": 400}, "components": {
      "ScrollView": {"content": "List", "horizontal": false, "inertia": false}},
    "children": [{"name": "List", "rect": {"size": [400, 2000]}, "children": [
      {"name": "Inner", "rect": {"size": 400}, "components": {"TouchArea": {},
         "InnerScrollRect": {"content": "Row", "vertical": false, "inertia": false}},
       "children": [{"name": "Row", "rect": {"size": [2000, 400]}}]}]}]})",
                                   root);
  const auto list = outer.Find("List"), row = outer.Find("List/Inner/Row");
  game->Frames();
  // Mostly horizontal, so the inner row takes it. The first 10 units go into recognising the drag,
  // which leaves 120 - 10 = 110. Inertia is off in both views, so nothing moves after the release.
  game->Drag(At(0, 0), At(120, 60));
  EXPECT_THAT(row->Offset(), support::IsNear(110, 0, 1));
  EXPECT_EQ(list->Offset(), Vec2(0));
  // Mostly vertical, so the list moves although the press lands on the inner view. The row has to
  // keep its 110 from before.
  game->Drag(At(0, 0), At(60, 120));
  EXPECT_THAT(row->Offset(), support::IsNear(110, 0, 1));
  EXPECT_THAT(list->Offset(), support::IsNear(0, 110, 1));
}

TEST_F(ScrollingTest, AnEndlessStripDriftsEvenlyAndKeepsItsOrderUnderADrag) {
  AddResource("templates/Icon.json", R"({"components": {"ElementIcons": {},
    "LayoutElement": {"min": [90, 90]}}})");
  const SceneObject& view = Spawn(R"({"rect": {"size": [400, 100]}, "components": {"TouchArea": {},
      "InfiniteHorizontalScroll": {"content": "Row", "initAtCreation": true, "inertia": false},
      "ScrollingIcons": {"_scrollingIcons": ".", "_elementIconsUp": "A", "_elementIconsDown": "B"}},
    "children": [{"name": "Row", "rect": {"anchor": [0, 0.5], "pivot": [0, 0.5]}, "components": {
        "HorizontalLayout": {"spacing": 10, "controlWidth": true}, "ContentFitter": {"width": "Min"}},
      "children": [{"name": "A", "template": "Icon"}, {"name": "B", "template": "Icon"},
                   {"name": "C", "template": "Icon"}]}]})",
                                  root);
  const auto items = [&] {
    std::vector<Ref<SceneObject>> active = view.Child(0).Children();
    std::erase_if(active, [](const auto& item) { return !item->Active(); });
    return active;
  };
  const auto place = [&](const auto& item) { return root->ToLocal(item->WorldPosition()).x; };
  const auto expect_whole = [&] {
    std::string order;
    for (const auto& item : items()) order += item->name;
    // Left to right the icons repeat as C, B, A. A run of up to 13 fits into this string whichever
    // letter it starts with.
    EXPECT_THAT("CBACBACBACBACBA", testing::HasSubstr(order));
    // The view reaches from -200 to 200, so these bounds make sure that the row still covers it
    // nearly to both edges.
    EXPECT_LT(place(items().front()), -150);
    EXPECT_GT(place(items().back()), 150);
  };

  game->Frames(5);
  for (int second = 0; second < 12; ++second) {
    // An icon at the right end has the whole view to cross, so it can be followed for a second of
    // leftward drift without being moved to the other end.
    const Ref<SceneObject> last = items().back();
    const float before = place(last);
    game->Wait(1);
    EXPECT_NEAR(place(last), before - 100, 0.5f);
    expect_whole();
  }
  // Stops the drift, as ScrollingIcons comes last in the JSON, so that the drags alone move the
  // row.
  view.Components().back()->SetEnabled(false);
  for (int drag = 0; drag < 4; ++drag) {
    // These drags go to the right, so the leftmost icon is the one with room to be followed.
    const Ref<SceneObject> first = items().front();
    const float before = place(first);
    game->Drag(At(-180, 0), At(180, 0));
    EXPECT_NEAR(place(first), before + 330, 0.5f);
    expect_whole();
  }
}

}  // namespace
