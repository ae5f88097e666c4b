/*
 * Checks how text is split into lines, measured, fitted and drawn. Some tests ask the label
 * itself, through Lines or PreferredWidth, and need no frame. Others look at what was drawn: Ink
 * runs a frame and searches the captured screen for a colour, while Drawn gives the vertices of
 * the last frame, so a frame must be run first.
 */
#include "engine/ui/text/text.h"

#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "engine/ui/text/utf8.h"
#include "widget_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class TextTest : public WidgetTest {
 protected:
  // Adds another label to the root at each call and leaves the earlier ones, so a test that looks
  // at the drawn result should make just one.
  Text& Label(const std::string& text, Vec2 size = {800, 400}) {
    Text& label =
        *Show(R"({"components": {"Text": {"fontSize": 100, "color": "FF0000"}}})").Get<Text>();
    label.Object().SetExtent(size);
    label.text = text;
    return label;
  }

  /// The bounds, in units, of the pixels that are drawn in the colour.
  Box Ink(Color color) {
    Frames(1);
    const Bitmap screen = Screen::Capture();
    // Starts inside out, so that the first point found becomes the whole box. If the colour is
    // nowhere, it stays that way.
    Box ink{Vec2(1e6f), Vec2(-1e6f)};
    for (int y = 0; y < screen.size.y; ++y) {
      for (int x = 0; x < screen.size.x; ++x) {
        // Compares exactly, so blended pixels at the edges of letters don't count. The tolerances
        // in the tests allow for that.
        if (screen.At(x, y) != color) continue;
        // Rows of the bitmap run downwards from the top, the screen's y upwards.
        const Vec2 point = root->ToLocal(Screen::ToWorld(Vec2(x, screen.size.y - y)));
        ink = ink.Union({point, point});
      }
    }
    return ink;
  }

  static const Batch& Drawn() { return Use<Stage>().LastFrame(); }
};

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// The space at a break stays with the line it ends, and a final newline opens an empty line.
// However narrow the label, a line gets at least one character with its marks. Four of the Chinese
// characters would fit into 410, but the full stop may not begin a line, so the one before it
// moves down too. Tags that are unknown, unmatched or have a bad value are shown as text, and an
// invalid byte becomes U+FFFD.
TEST_F(TextTest, BreaksLinesWhereEachScriptAllows) {
  const struct {
    std::string text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three", 420, {"one two ", "three"}},
      {"a\n\nb\n", 420, {"a", "", "b", ""}},
      {"mmmmmm", 300, {"mmm", "mmm"}},
      {"ab", 1, {"a", "b"}},
      {"oh oui !", 310, {"oh ", "oui !"}},
      {"你好世界。再见", 410, {"你好世", "界。再见"}},
      {"ยินดีต้อนรับ", 400, {"ยินดี", "ต้อนรับ"}},
      {"ที่นี่", 1, {"ที่", "นี่"}},
      {"<b>a</b> < <x></i><size=big>\xFF", 5000, {"a < <x></i><size=big>\uFFFD"}},
  };
  for (const auto& [text, width, lines] : cases) {
    EXPECT_THAT(Label(text, {width, 400}).Lines(), ElementsAreArray(lines)) << text;
  }
}

TEST_F(TextTest, FontsCoverEveryScriptAndKern) {
  for (const char32_t character : Utf8::Decode("ßçñãœ¿€«…ЖёשלוםกีあヘＡ語简體•✓")) {
    EXPECT_TRUE(Font().CanDraw(character)) << Utf8::Encode({&character, 1});
  }
  EXPECT_FALSE(Font().CanDraw(U'\U00013000'));
  EXPECT_THROW(Font("Nothing"), DataError);

  const auto advance = [](char32_t c) { return Font().Advance(c, 100, FontStyle::Normal); };
  EXPECT_NEAR(Label("H").PreferredWidth(), advance('H'), 0.01f);
  // Kerning draws the pair together, by more than 2 units at size 100.
  EXPECT_LT(Label("AV").PreferredWidth(), advance('A') + advance('V') - 2);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
  Text& label = Label("Datenschutz lesen", {400, 400});
  EXPECT_TRUE(label.Overflows());
  label.bestFit = true;
  EXPECT_THAT(label.Lines(), ElementsAre("Datenschutz ", "lesen"));
  EXPECT_FALSE(label.Overflows());

  // Has to be read while bestFit is still on. One size more overflows, which shows that the size
  // chosen was the largest.
  label.fontSize = label.ShownFontSize() + 1;
  label.bestFit = false;
  EXPECT_TRUE(label.Overflows());
}

TEST_F(TextTest, DrawsAlignedInItsColourAndThatOfItsTags) {
  Text& label = Label("H<color=#0000FF><size=200>H</size></color>");
  label.alignment = Alignment::UpperLeft;
  const Box small = Ink(kRed), large = Ink(kBlue);
  // The label is 800 wide around the origin, so its left edge is at -400, and the letter's own
  // margin adds about 10.
  EXPECT_NEAR(small.min.x, -390, 8);
  EXPECT_NEAR(small.Extent().y, 70, 8);
  EXPECT_NEAR(large.Extent().y, 140, 8);
  // Letters of different sizes stand on one baseline.
  EXPECT_NEAR(small.min.y, large.min.y, 5);

  label.text = "H";
  label.alignment = Alignment::MiddleCenter;
  EXPECT_LT(glm::length(Ink(kRed).Centre()), 5);
}

TEST_F(TextTest, ALongTextDrawsOnlyWhatIsOnScreen) {
  std::string long_text;
  for (int i = 0; i < 2000; ++i) long_text += "some words\n";
  Label(long_text);
  Frames(1);
  // A letter has four vertices. Of 18,000 letters, nine to a line, between 140 and 300 may be
  // drawn, which is some 16 to 33 lines.
  EXPECT_THAT(Drawn().Vertices().size() / 4, testing::AllOf(testing::Gt(140), testing::Lt(300)));
}

TEST_F(TextTest, GetsNewGlyphsOnlyWhenItsScaleComesToRest) {
  Text& label = Label("H");
  Frames(1);
  // Where the last letter lies in the glyph texture, which tells whether it was drawn anew for
  // another size.
  const Vec2 glyph = Drawn().Vertices().back().uv;
  for (int frame = 0; frame < 20; ++frame) {
    label.Object().SetScale(1 + frame * 0.1f);
    Frames(1);
    // While the scale changes from frame to frame, the old glyph is stretched, as a new one for
    // each step would be costly.
    ASSERT_EQ(Drawn().Vertices().back().uv, glyph);
  }
  Frames(10);
  EXPECT_NE(Drawn().Vertices().back().uv, glyph);
}

TEST_F(TextTest, ASubclassMovesTheMesh) {
  struct Raised : Text {
    void ModifyMesh(std::span<Quad> quads) override {
      for (Vertex& corner : quads[0]) corner.position.y += 300;
    }
  };
  auto& label = Show(R"({"rect": {"size": 200}})").Add<Raised>();
  // Set before a frame runs, because ModifyMesh reaches for quads[0] and so needs a first letter.
  label.text = "H";
  label.fontSize = 100;
  label.color = kRed;
  EXPECT_NEAR(Ink(kRed).Centre().y, 300, 5);
}

}  // namespace
}  // namespace engine
