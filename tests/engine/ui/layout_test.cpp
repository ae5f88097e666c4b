/*
 * Builds trees of layout components from JSON, runs the layout and compares the resulting
 * rectangles as one line of text. Places makes that text, rounding to whole units, so that a case
 * reads as a list of positions and sizes. Two tests call Layout::Run directly to look at a single
 * pass, and the rest leaves it to a frame.
 */
#include "engine/ui/layout.h"

#include "engine/ui/layout_groups.h"
#include "engine/ui/text/text.h"
#include "widget_test.h"

namespace engine {
namespace {

using LayoutTest = WidgetTest;

/// "left,top widthxheight" of each active child, from the parent's upper left corner.
std::string Places(const SceneObject& parent) {
  std::string places;
  for (const Ref<SceneObject>& child : parent.Children()) {
    if (!child->Active()) continue;
    // Both corners are in the parent's space with y upwards, so y is negated below to count
    // downwards. A child whose corner is (-100, 25) in a parent whose corner is (-300, 150) gives
    // 200,125.
    const Vec2 corner = child->Position() + child->Area().At({0, 1}) - parent.Area().At({0, 1});
    places += fmt::format("{},{} {}x{}; ", std::lround(corner.x), std::lround(-corner.y),
                          std::lround(child->Width()), std::lround(child->Height()));
  }
  return places;
}

TEST_F(LayoutTest, PlacesChildren) {
  const std::string children = R"([
    {"rect": {"size": [100, 50], "pivot": 0},
     "components": {"LayoutElement": {"min": [100, 20], "preferred": [500, -1]}}},
    {"active": false, "rect": {"size": 500}},
    {"rect": {"size": 60}, "components": {"LayoutElement": {"min": [200, 30], "flexible": 1}}},
    {"rect": {"size": 10}, "components": {"LayoutElement": {"ignore": true}}}])";
  // Groups that don't control sizes keep 100 and 60: with spacing 40 that is 200 wide, so the row
  // starts at (600 - 200) / 2 = 200. With controlled widths the minima take 300 of the 600, and
  // the other 300 goes to the first child, which wants 400 more, making it 400 wide. Padding runs
  // left, bottom, right, top. Two cells of 290 and a gap of 20 just fit into 600, while two of 291
  // don't and go below each other.
  const std::pair<std::string, std::string> cases[] = {
      {R"("HorizontalLayout": {"spacing": 40})", "200,125 100x50; 340,120 60x60; "},
      {R"("HorizontalLayout": {"expandWidth": true})", "110,125 100x50; 430,120 60x60; "},
      {R"("HorizontalLayout": {"controlWidth": true})", "0,125 400x50; 400,120 200x60; "},
      {R"("VerticalLayout": {"alignment": "LowerRight", "padding": [1, 10, 20, 1]})",
       "480,180 100x50; 520,230 60x60; "},
      {R"("VerticalLayout": {"controlWidth": true, "controlHeight": true})",
       "50,0 500x20; 0,20 600x280; "},
      {R"("GridLayout": {"cellSize": [290, 100], "spacing": 20, "startCorner": "UpperRight"})",
       "310,100 290x100; 0,100 290x100; "},
      {R"("GridLayout": {"cellSize": [291, 100], "spacing": 20, "alignment": "UpperLeft"})",
       "0,0 291x100; 0,120 291x100; "},
      {R"("GridLayout": {"rows": 2, "startCorner": "LowerLeft"})",
       "250,150 100x100; 250,50 100x100; "},
  };
  for (const auto& [group, places] : cases) {
    SceneObject& parent = Show(R"({"rect": {"size": [600, 300]}, "components": {)" + group +
                               R"(}, "children": )" + children + "}");
    Layout::Run();
    // The ignored child stays centred whatever the group does, at (600 - 10) / 2 = 295 and (300 -
    // 10) / 2 = 145. The inactive one takes no room and isn't listed.
    EXPECT_EQ(Places(parent), places + "295,145 10x10; ") << group;
  }
}

TEST_F(LayoutTest, OnePassFitsNestedGroupsAroundWrappedText) {
  SceneObject& list = Show(R"({"rect": {"size": [440, 0]},
    "components": {"VerticalLayout": {"controlWidth": true, "expandWidth": true, "padding": 10},
                   "ContentFitter": {"height": "Preferred"}},
    "children": [
      {"components": {"AspectFitter": {"mode": "HeightFromWidth", "ratio": 2}}},
      {"components": {"VerticalLayout": {"controlWidth": true, "controlHeight": true},
                      "ContentFitter": {"height": "Preferred"}},
       "children": [{"components": {"Text": {"text": "one two three", "fontSize": 100}}}]}]})");
  Layout::Run();
  // Heights depend on widths, which must be settled first: 440 less the padding is 420, so the
  // first child is 420 / 2 = 210 high and the text wraps into two lines, 250 high. The list is
  // then 10 + 210 + 250 + 10 = 480.
  EXPECT_EQ(Places(list), "10,10 420x210; 10,220 420x250; ");
  EXPECT_NEAR(list.Height(), 480, 0.01f);

  // A group that is being removed has let go already.
  list.Get<LayoutGroup>()->Remove();
  // A group still in charge would put the child back in the next frame.
  list.Child(0).SetOffset({7, 7});
  Frames(1);
  EXPECT_EQ(list.Child(0).Offset(), Vec2(7, 7));
}

TEST_F(LayoutTest, AspectFitterStaysInsideOrCovers) {
  SceneObject& parent = Show(R"({"rect": {"size": [600, 200]}, "children": [
    {"components": {"AspectFitter": {"ratio": 2}}},
    {"components": {"AspectFitter": {"ratio": 2, "mode": "CoverParent"}}}]})");
  Frames(1);
  // Staying inside, the height of 200 sets the width to 400. Covering, the width of 600 sets the
  // height to 300, which sticks out by 50 above and below.
  EXPECT_EQ(Places(parent), "100,0 400x200; 0,-50 600x300; ");
}

}  // namespace
}  // namespace engine
