/*
 * Launches the game at one screen size per parameter and checks how shape-dependent components
 * change the objects they sit on. A single JSON tree holds one child per case, and two frames run
 * before the results are read by child index. Expected values are computed from the parameter, so
 * the numbers in the JSON and the formulas in the assertions have to change together. The last
 * child gets its sprite later and is measured after a further run of frames.
 */
#include "engine/ui/image.h"
#include "engine/ui/layout_sizes.h"
#include "shell/screen_shape/screen_placement.h"
#include "support/engine_test.h"

namespace KivoCore {
namespace {

using namespace engine;
using support::IsNear;

struct Shape {
  Size screen;
  /// 0, 1 and 2 for not tall, tall and very tall.
  float tallness;
  // Final scale of the TransformScaler child, whose own scale starts at 9. In landscape the
  // default multiplies the wide factor: 2 * 2 = 4 for Wide and 2 * 3 = 6 for VeryWide. A 9 here
  // means the object is left as it was.
  float scaler_scale;
  ScreenType type;
};

class ScreenShapeTest : public support::GameTest, public testing::WithParamInterface<Shape> {};

TEST_P(ScreenShapeTest, HelpersCorrectTheirObjectForIt) {
  const auto [screen, tallness, scaler_scale, type] = GetParam();
  options.engine.screen = screen;
  Launch(app::Game::Begin::Nothing);
  const SceneObject& all = Spawn(R"({"components": {"UiRoot": {}}, "children": [
    {"rect": {"position": 5, "size": 50}, "components": {
      "TallScreenPositioner": {"positionThin": [10, 0], "positionVaryThin": [20, 0]},
      "TallScreenRectStretcher": {"stretchSizeThin": [-1, 1], "stretchSizeVaryThin": [-2, 2]}}},
    {"components": {"LayoutElement": {"min": 50}, "TallScreenRectStretcher": {
      "stretchSizeThin": [-1, 1], "stretchSizeVaryThin": [-2, 2], "changeMin": true}}},
    {"rect": {"position": 100}, "components": {
      "TallScreenScaler": {"scaleThin": 0.9, "scaleVaryThin": 0.8}}},
    {"rect": {"scale": 9}, "components": {"TransformScaler": {"_scaleDefaultLandscape": 2,
      "_scaleWide": 2, "_scaleVeryWide": 3, "_scaleVeryTall": 0.5}}},
    {"rect": {"scale": 9}, "components": {"UniversalRectTransfromToScreen": {"_scaleTall": 2,
      "_positionWide": 1, "_positionVeryWide": 2, "_positionPortrait": 3, "_positionTall": 4,
      "_positionVeryTall": 5}}},
    {"components": {"PositionToPortraitScreen": {"_tablet": 3, "_tall": 4, "_veryTall": 5}}},
    {"components": {"Image": {}, "ExpandBgBySizeDelta": {}}}]})");
  int applied = 0;
  // Subscribed ahead of the frames, because the placement is applied during them.
  all.Child(5).Get<ScreenPlacement>()->OnApplyCompleted.Subscribe(all, [&] { ++applied; });
  game->Frames(2);

  // The very thin values are twice the thin ones, so one formula serves both: 5 + 10 * 2 = 25 at
  // tallness 2.
  EXPECT_EQ(all.Child(0).Offset(), Vec2(5 + 10 * tallness, 5));
  EXPECT_EQ(all.Child(0).Extent(), Vec2(50 - tallness, 50 + tallness));
  EXPECT_EQ(all.Child(1).Get<LayoutElement>()->min, Vec2(50, 50 + tallness));
  EXPECT_NEAR(all.Child(2).Scale().x, 1 - tallness / 10, 1e-5f);
  EXPECT_NEAR(all.Child(2).Offset().y, 100 - 10 * tallness, 1e-3f);
  EXPECT_EQ(all.Child(3).Scale(), Vec2(scaler_scale));
  // Each position in the JSON equals the number of its screen type, so the cast gives the expected
  // offset.
  EXPECT_EQ(all.Child(4).Offset(), Vec2(static_cast<int>(type)));
  EXPECT_EQ(all.Child(4).Scale().x, type == ScreenType::Tall ? 2 : 9);

  const bool landscape = screen.x > screen.y;
  EXPECT_EQ(all.Child(5).Offset(), Vec2(landscape ? 0 : static_cast<int>(type)));
  EXPECT_EQ(applied, 1);
  // The bool serves as the number of copies: one message in landscape, an empty list otherwise.
  // The completion event above is still expected once in both cases.
  EXPECT_THAT(game->TakeErrors(),
              testing::ElementsAreArray(std::vector<std::string>(
                  landscape, "No case found for screenType[" + EnumName(type) + "]")));

  all.Child(6).Get<Image>()->sprite = Sprite::Load("Kit/circle");
  game->Frames();
  const float side = std::max(all.Width(), all.Height());
  EXPECT_THAT(all.Child(6).Extent(), IsNear(side, side, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(AtTheLimits, ScreenShapeTest,
                         testing::Values(Shape{{400, 800}, 2, 0.5f, ScreenType::VeryTall},
                                         Shape{{500, 800}, 1, 1, ScreenType::Tall},
                                         Shape{{800, 800}, 0, 9, ScreenType::PortraitTablet},
                                         Shape{{800, 600}, 0, 2, ScreenType::LandscapeTablet},
                                         Shape{{800, 500}, 0, 4, ScreenType::Wide},
                                         Shape{{800, 400}, 0, 6, ScreenType::VeryWide}),
                         [](const auto& shape) { return EnumName(shape.param.type); });

}  // namespace
}  // namespace KivoCore
