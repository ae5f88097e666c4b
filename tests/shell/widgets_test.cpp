/*
 * Checks three small graphics by what they let through or draw. Taps are sent to a button whose
 * child draws nothing, while the curved text and the particles are drawn into a fresh batch, whose
 * vertices are then compared with the expected geometry. Text and particles need a frame to pass
 * before they are measured.
 */
#include "engine/ui/selectable.h"
#include "shell/widgets/curved_text.h"
#include "shell/widgets/ui_particle_system.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class SmallWidgetsTest : public support::EngineTest {
 protected:
  /// In the object's space.
  static std::vector<Batch::PackedVertex> Drawn(Drawable& drawable) {
    Batch batch;
    drawable.Draw(batch);
    return batch.Vertices();
  }
};

TEST_F(SmallWidgetsTest, AnInvisibleGraphicMakesItsButtonTappable) {
  const SceneObject& button = Spawn(R"({"components": {"Button": {}}, "children": [
    {"rect": {"size": 200}, "components": {"GameNonDrawingGraphic": {}}}]})",
                                    root);
  int taps = 0;
  button.Get<Button>()->onClick.Subscribe(button, [&] { ++taps; });
  game->Frames();
  game->Tap(At(90, 90));
  // The child is 200 wide and centred, so it ends at 100: the tap at 90 hits, this one misses. The
  // button draws nothing itself.
  game->Tap(At(110, 90));
  EXPECT_EQ(taps, 1);
}

TEST_F(SmallWidgetsTest, ATextAsLongAsItsCircleClosesIt) {
  CurvedText& text = *Spawn(R"({"components": {"CurvedText": {
    "text": "oooooooooooooooooooo", "fontSize": 20, "wrap": false}}})",
                            root)
                          .Get<CurvedText>();
  game->Frames();
  text.scaleFactor = 2;
  // Chosen so that the scaled circle is as long as the text: 2 * pi * 2 * radius equals the width.
  // A width of 200 gives a radius of about 15.9, doubled to 31.8.
  text.radius = text.PreferredWidth() / (4 * std::numbers::pi_v<float>);
  const float radius = 2 * text.radius;

  const auto corners = Drawn(text);
  ASSERT_FALSE(corners.empty());
  for (const auto& corner : corners) {
    // The circle passes through the object's origin, with its centre one radius below. The 12
    // leaves room for the height of the letters.
    EXPECT_NEAR(glm::length(corner.position - Vec2(0, -radius)), radius, 12);
  }
  EXPECT_LT(glm::distance(corners.front().position, corners.back().position), 5);
  // Both ends meet beyond the centre, opposite the origin, so the middle of the text lies at the
  // origin.
  EXPECT_LT(corners.front().position.y, -radius);
}

TEST_F(SmallWidgetsTest, UiParticlesRunOnceAndWalkThroughTheirSheet) {
  const SceneObject& object = Spawn(R"({"components": {
    "ParticleSystem": {"burst": 1, "lifetime": 1, "speed": 100, "direction": 0, "spread": 0},
    "UIParticleSystem": {"particleSprite": "Kit/square",
                         "textureSheetAnimation": {"tilesAcross": 2, "tilesDown": 2}}}})",
                                    root);
  UIParticleSystem& graphic = *object.Get<UIParticleSystem>();
  const Box sheet = graphic.particleSprite->uv;
  game->Frames();
  float age = 0;
  for (const Vec2 corner : {Vec2(0, 0.5f), Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(0.5f, 0)}) {
    // The ages become 0.1, 0.35, 0.6 and 0.85, each well inside its quarter of the one-second
    // lifetime, so rounding can't push a check into the next tile.
    const float step = age == 0 ? 0.1f : 0.25f;
    game->Wait(step);
    age += step;
    const auto quad = Drawn(graphic);
    // One burst of one particle gives a single quad; a second burst would add more corners.
    ASSERT_EQ(quad.size(), 4);
    EXPECT_THAT(quad[0].uv, support::IsNear(sheet.At(corner).x, sheet.At(corner).y, 1e-5f));
    EXPECT_NEAR((quad[0].position.x + quad[2].position.x) / 2, 100 * age, 2);
  }
}

}  // namespace
