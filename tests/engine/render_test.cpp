/*
 * Draws small scenes without a window and compares single pixels with colours worked out by hand.
 * Other tests watch what drawing costs or holds on to: pages of textures, memory over many frames,
 * and the moment at which a new scene may replace the last picture. Batches and bitmaps are tested
 * on their own, without a game. Most checks go through PixelAt, which runs a frame first so that
 * changes just made are in the picture.
 */
#include <fmt/format.h>
#include <malloc.h>

#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include "engine/data/files.h"
#include "engine/render/rasterizer.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_root.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class RenderTest : public support::EngineTest {
 protected:
  /// Red in full, green at half its size.
  TexturePtr Page() const {
    // The two files differ in colour as well as size, so one pixel tells which of them was read.
    const auto full = folder.Path() / "full.png", half = folder.Path() / "half.png";
    Files::Write(full, Bitmap(Size(64), {1, 0, 0, 1}).EncodePng());
    Files::Write(half, Bitmap(Size(32), {0, 1, 0, 1}).EncodePng());
    return Texture::FromPage(full, half, Size(64));
  }
  std::string PixelAt(float x, float y) {
    game->Frames();
    // The first six digits are the colour; the alpha after them is dropped.
    return Screen::Capture().At(At(x, y).x, At(x, y).y).Hex().substr(0, 6);
  }
};

TEST_F(RenderTest, LayersMasksAndGroupsDecideThePixels) {
  Spawn(R"({"components": {"Camera": {"background": "0000FF"}}})");
  Spawn(R"({"rect": {"size": 100}, "components": {"ClipMask": {}, "UiGroup": {"alpha": 0.6}},
      "children": [{"rect": {"size": 400}, "components": {"Image": {"color": "FF0000"}}}]})",
        root);
  SceneObject& behind = Spawn(R"({"rect": {"size": 200, "position": [100, 0]},
      "components": {"UiRoot": {"layer": "Background"}, "Image": {"color": "00FF00"}}})",
                              root);
  // The mask spans -50 to 50 and the green square 0 to 200. At -20 the red at 0.6 lies over blue:
  // 0.6 * 255 is 99 in hex and the remaining 0.4 is 66. At 20 it lies over green in the same way,
  // and at -60 and 60 the mask hides it.
  EXPECT_EQ(PixelAt(-20, 0), "990066");
  EXPECT_EQ(PixelAt(20, 0), "996600");
  EXPECT_EQ(PixelAt(-60, 0), "0000FF");
  EXPECT_EQ(PixelAt(60, 0), "00FF00");
  behind.Get<UiRoot>()->SetEnabled(false);
  EXPECT_EQ(PixelAt(60, 0), "0000FF");
}

TEST_F(RenderTest, APictureAddedOrRemovedInPlayIsDrawnOrGone) {
  SceneObject& object = Spawn(R"({"rect": {"size": 100}, "components": {"UiGroup": {}}})", root);
  EXPECT_EQ(PixelAt(0, 0), "000000");
  object.Add<Image>().color = *Color::FromHex("FF0000");
  EXPECT_EQ(PixelAt(0, 0), "FF0000");
  object.Get<UiGroup>()->alpha = 0.6f;
  EXPECT_EQ(PixelAt(0, 0), "990000");
  object.Get<Image>()->Remove();
  game->Frames();  // It goes at the end of the frame.
  EXPECT_EQ(PixelAt(0, 0), "000000");
}

TEST_F(RenderTest, AFilledPictureShowsItsUpperPartUpright) {
  Bitmap picture(Size(1, 4), {0, 1, 0, 1});
  // Eight bytes are two pixels, so the upper two of the four rows become white and the lower two
  // stay green.
  std::ranges::fill_n(picture.pixels.begin(), 8, 255);
  const Ref<Image> image =
      Spawn(R"({"rect": {"size": 200}, "components": {"Image": {"fill": 0.9, "fillFrom": "Top"}}})",
            root)
          .Get<Image>();
  image->sprite = Sprite::FromTexture(Texture::FromBitmap(picture));
  EXPECT_EQ(PixelAt(0, 70), "FFFFFF");
  EXPECT_EQ(PixelAt(0, -70), "00FF00");
  // Filled from the top, 0.9 of 200 units reaches from 100 down to -80, so nothing is drawn here.
  EXPECT_EQ(PixelAt(0, -90), "000000");
}

TEST_F(RenderTest, LeavingAndEnteringAMaskIsNoticed) {
  SceneObject& item = Spawn(R"({"rect": {"size": 100}, "components": {"ClipMask": {}},
      "children": [{"rect": {"size": 20}, "components": {"Image": {}}}]})",
                            root)
                          .Child(0);
  std::vector<bool> notices;
  item.Get<Image>()->on_cull_changed.Subscribe(item,
                                               [&](bool culled) { notices.push_back(culled); });
  // The item is 20 wide in a mask that ends at 50. At 55 its edge still shows; at 65 it is wholly
  // outside and is reported; at 300 nothing changes; back at 0 it is reported again.
  for (const float x : {0.f, 55.f, 65.f, 300.f, 0.f}) {
    item.SetPosition({x, 0});
    game->Frames();
  }
  EXPECT_THAT(notices, testing::ElementsAre(true, false));
}

TEST_F(RenderTest, APageGoesWithItsLastSprite) {
  const int before = Texture::Alive().count;
  Sprite sprite = Sprite::Load("Kit/panel");
  EXPECT_EQ(Texture::Alive().count, before + 1);
  sprite = {};
  EXPECT_EQ(Texture::Alive().count, before);
}

TEST_F(RenderTest, APageIsReadInFullWhileItIsDrawnLargeEnoughToTell) {
  SceneObject& picture = Spawn(R"({"rect": {"size": 44}, "components": {"RawImage": {}}})", root);
  picture.Get<RawImage>()->texture = Page();
  // The half page does at 44 and no longer at 47.
  EXPECT_EQ(PixelAt(0, 0), "00FF00");
  picture.SetExtent(Vec2(47));
  EXPECT_EQ(PixelAt(0, 0), "FF0000");
  picture.SetExtent(Vec2(44));
  game->Wait(1);
  // Full detail is kept for a while after shrinking, and is given up between one and three seconds
  // later.
  EXPECT_EQ(PixelAt(0, 0), "FF0000");
  game->Wait(2);
  EXPECT_EQ(PixelAt(0, 0), "00FF00");
}

/// As `salon-drive --draw always` runs: headless, rasterizing every frame, and showing none.
class DrawnFramesTest : public support::EngineTest {
 protected:
  void SetUp() override {
    // Has to be set before the game is launched by the base class.
    options.engine.draw_always = true;
    EngineTest::SetUp();
  }

  /// What the heap holds for the program, the graphics driver's share included. The resident set
  /// would do too, but the address sanitizer keeps freed blocks aside until it has many of them.
  static double HeapMegabytes() {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    const size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = ::mallinfo2();
    // Large blocks are mapped one by one and counted apart from the rest, so both numbers are
    // needed.
    const size_t bytes = heap.uordblks + heap.hblkhd;
#endif
    return static_cast<double>(bytes) / 1e6;
  }
};

TEST_F(DrawnFramesTest, ALongRunKeepsNothingOfTheFramesBehindIt) {
  // Overlapping squares, so that each is drawn into several tiles of the software rasterizer.
  constexpr int kColumns = 20, kRows = 40, kStep = 20;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      Spawn(fmt::format(R"({{"rect": {{"size": 40, "position": [{}, {}]}},
          "components": {{"Image": {{"color": "{:02X}80C0"}}}}}})",
                        (column - kColumns / 2) * kStep, (row - kRows / 2) * kStep, column * 12),
            root);
    }
  }
  // What the first frame sets up for good belongs to the starting value and not to the growth.
  game->Frames();
  const double first = HeapMegabytes();
  double most = first;
  for (int frame = 0; frame < 600; ++frame) {
    game->Frames();
    // The peak counts and not the last reading, which might be taken just after memory was
    // released. Half a megabyte a frame would come to 300 over this loop, against the 20 allowed.
    most = std::max(most, HeapMegabytes());
  }
  // Keeping frames, it went up by half a megabyte a frame, and down only now and then.
  EXPECT_LT(most - first, 20) << "megabytes, from " << first;
}

class SceneEntrance : public RenderTest {
 protected:
  void SetUp() override {
    // Wraps one child in a root with a layout of its own, so that the scenes differ only in that
    // child.
    const auto scene = [](std::string_view child) {
      return fmt::format(R"({{"children": [{{"name": "Root", "components": {{"UiRoot":
          {{"reference": [400, 800], "layer": "UI"}}}}, "children": [{}]}}]}})",
                         child);
    };
    AddResource("scenes/Plain.json",
                scene(R"({"rect": {"size": 44}, "components": {"Image": {"color": "FF0000"}}})"));
    // At a pixel for a unit the page is needed in full, and at less than half of that in half.
    for (const int size : {100, 240}) {
      AddResource(fmt::format("scenes/Panel{}.json", size),
                  scene(fmt::format(R"({{"rect": {{"size": {}}},
                      "components": {{"Image": {{"sprite": "Kit/panel"}}}}}})",
                                    size)));
    }
    RenderTest::SetUp();
  }

  /// As a frame in a window is drawn, which does not wait for a page to sharpen.
  static Bitmap Drawn() {
    // Draws the frame as it stands, whereas the test's last comparison takes its picture from
    // Screen::Capture.
    Use<Rasterizer>().Draw(Use<Stage>().LastFrame());
    return Use<Rasterizer>().ReadPixels();
  }
  static std::string Middle(const Bitmap& screen) {
    return screen.At(screen.size.x / 2, screen.size.y / 2).Hex().substr(0, 6);
  }
};

TEST_F(SceneEntrance, WaitsBehindTheLastPictureUntilItsPagesAreSentAtTheSizesItNeeds) {
  for (const int size : {100, 240}) {
    SCOPED_TRACE(size);
    Scenes::Load("Plain");
    game->Frames(2);
    ASSERT_EQ(Middle(Drawn()), "FF0000");

    Scenes::Load(fmt::format("Panel{}", size));
    // As a window that the new scene opens.
    SceneObject& window = Spawn(R"({"components": {"UiRoot": {"reference": [400, 800],
        "layer": "UI", "order": 1}}, "children": [{"rect": {"size": 20},
        "components": {"Image": {"color": "00FF00"}}}]})");
    // It has to outlive the change of scene, and is therefore destroyed by hand before the next
    // round.
    window.KeepAcrossScenes();
    std::vector<Bitmap> frames;
    do {
      game->Frames();
      frames.push_back(Drawn());
    } while (frames.size() < 30 && Middle(frames.back()) == "FF0000");
    // The old picture was still there for at least two frames, so the new scene did wait.
    EXPECT_GT(frames.size(), 2);
    EXPECT_FALSE(Use<Stage>().Holds(Scenes::Active()));
    // The window shows in the very first new picture, as it is drawn over the panel.
    EXPECT_EQ(Middle(frames.back()), "00FF00");
    game->Wait(1);
    // A second later nothing has sharpened or moved, so the pages were there at the needed size
    // from the start.
    EXPECT_EQ(frames.back().pixels, Screen::Capture().pixels);
    window.Destroy();
  }
}

TEST(Batch, AQuadJoinsAnEarlierRunOnlyWhereTheOrderCannotBeSeen) {
  const TexturePtr icon = Texture::Changing(Size(1));
  const auto lefts_by_run = [&](float step) {
    Batch batch;
    // Three cards, each with an icon lying inside it, added in turn.
    for (const float x : {0.0f, step, 2 * step}) {
      batch.Add(nullptr, MakeQuad({{x, 0}, {x + 10, 10}}, {}, kWhite));
      batch.Add(icon, MakeQuad({{x + 1, 1}, {x + 9, 9}}, {}, kWhite));
    }
    std::vector<std::vector<float>> runs;
    for (const Batch::Run& run : batch.Runs()) {
      runs.emplace_back();
      for (size_t quad = run.first_quad; std::ssize(runs.back()) < run.quad_count; ++quad) {
        // A quad has four vertices, and the first gives its left edge.
        runs.back().push_back(batch.Vertices().at(quad * 4).position.x);
      }
    }
    return runs;
  };
  using Runs = std::vector<std::vector<float>>;
  // Cards 20 apart and 10 wide don't touch, so all cards can share one run and all icons another.
  EXPECT_EQ(lefts_by_run(20), (Runs{{0, 20, 40}, {1, 21, 41}}));
  // At a step of 5, the second card covers 5 to 15 and so part of the first icon, which covers 1
  // to 9. Joining the first card's run would put it below that icon, so nothing is merged.
  EXPECT_EQ(lefts_by_run(5), (Runs{{0}, {1}, {5}, {6}, {10}, {11}}));
}

TEST(Bitmap, SurvivesBothFormatsAndRefusesDamagedOrHugeOnes) {
  const Bitmap picture(Size(40, 30), {1, 0.5f, 0, 1});
  // PNG loses nothing and the picture is opaque, so leaving out the alpha still gives the same
  // pixels. JPEG does lose some, hence the tolerance below.
  EXPECT_EQ(Bitmap::Decode(picture.EncodePng(Bitmap::Channels::Rgb)).pixels, picture.pixels);
  EXPECT_NEAR(Bitmap::Decode(picture.EncodeJpeg()).At(20, 15).g, 0.5, 0.02);

  const Bitmap huge(Size(Bitmap::kMaxSide + 1, 1));
  // Takes off the end only, so the header still announces a whole picture.
  const auto cut = [](std::string bytes) { return bytes.erase(bytes.size() - 20); };
  for (const std::string& bytes :
       {cut(picture.EncodePng()), cut(picture.EncodeJpeg()), huge.EncodePng(), huge.EncodeJpeg(),
        std::string("<html>"), std::string()}) {
    EXPECT_THROW(Bitmap::Decode(bytes), DataError);
  }
}

}  // namespace
}  // namespace engine
