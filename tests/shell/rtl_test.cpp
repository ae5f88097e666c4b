/*
 * Checks that text with Hebrew in it is put into the order in which it is drawn, first through
 * GetRTLText alone, then through the text components that wrap and align it. Expected strings pass
 * through Hebrew just as the input does, so both sides hold real Hebrew letters.
 */
#include "engine/base/random.h"
#include "engine/ui/text/utf8.h"
#include "shell/localization/localized_text.h"
#include "support/engine_test.h"

namespace KivoCore {
namespace {

using namespace engine;
using RTLUtils::GetRTLText;

// An editor would reorder Hebrew on these lines, so the capitals A to Z stand for its letters.
constexpr char32_t kAlef = 0x05D0;

std::string Hebrew(std::string_view text) {
  // Works on code points, as a Hebrew letter takes two bytes in UTF-8. B becomes kAlef + 1.
  std::u32string characters = Utf8::Decode(text);
  for (char32_t& c : characters) c = c >= 'A' && c <= 'Z' ? c - 'A' + kAlef : c;
  return Utf8::Encode(characters);
}

TEST(RightToLeft, TextsComeOutInDrawingOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"plain (text), 1\n2!", "plain (text), 1\n2!"},
      {"abc ABC def", "abc CBA def"},
      {"a AB, CD.", "a DC ,BA."},
      {"AB world!", "!world BA"},
      {"AB hello big world CD", "DC hello big world BA"},
      {"\"AB\" (CD) 3.14 E", "E 3.14 (DC) \"BA\""},
      {"AB\nCD", "BA\nDC"},
      {"AB 😀𝒜𝒷 C", "C 𝒜𝒷😀 BA"},
      // Tags stay around their words.
      {"~<b>~word~</b>~", "<b>word</b>"},
      {"~<b>~AB~</b>~", "<b>BA</b>"},
      {"A ~<b>~BC~</b>~ D", "D <b>CB</b> A"},
      {"A ~<color=#f00>~B~</color>~ ~<color=#00f>~C~</color>~",
       "<color=#00f>C</color> <color=#f00>B</color> A"},
      {"a ~<b>~b", "a <b>b"},
      // Malformed marks are text like any other.
      {"a ~<b", "a ~<b"},
      {"a ~<~ ~</~ ~<>~ ~</>~", "a ~<~ ~</~ ~<>~ ~</>~"},
      {"a ~</b>~ ~<i ~<b>~c~</b>~", "a ~</b>~ ~<i <b>c</b>"},
      {"A ~<b>~ B", "B ~<b>~ A"},
  };
  // The first letter sets the direction of a line: abc ABC def keeps its order and only turns the
  // Hebrew round, while AB world! runs from the right and gives !world BA. Latin words and numbers
  // such as 3.14 stay readable.
  for (const auto& [logical, drawn] : cases) {
    EXPECT_EQ(GetRTLText(Hebrew(logical)), Hebrew(drawn)) << logical;
  }
  EXPECT_EQ(GetRTLText(Hebrew("~<b>~AB~</b>~"), {.forceRTL = true, .forceLTR = true}),
            Hebrew("<b>BA</b>"));
}

TEST(RightToLeft, NoTextHangsItOrLosesCharacters) {
  constexpr size_t kLong = 500'000;
  const std::string blanks(kLong, ' ');
  // Compared with == inside EXPECT_TRUE, since EXPECT_EQ would print half a million blanks on a
  // failure.
  EXPECT_TRUE(GetRTLText(Hebrew("a A" + blanks + "B")) == Hebrew("a B" + blanks + "A"));
  EXPECT_TRUE(GetRTLText(Hebrew("Aa" + blanks + "b")) == Hebrew("a" + blanks + "bA"));

  const std::string pieces[] = {"~", "<", ">", "/", "~<b>~", "~</b>~", "A", "z", " ", "\n", "\x0e"};
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    // Relies on Random::Int leaving out its upper bound, which is one past the last piece.
    for (int i = 0; i < 10; ++i) text += pieces[Random::Int(0, std::size(pieces))];
    const std::string drawn = GetRTLText(Hebrew(text));
    // Tildes go with their tags and A becomes Hebrew, so only characters that must come through
    // unchanged are counted.
    for (const char kept : {'b', 'z', '/', '\n', '\x0e'}) {
      ASSERT_EQ(std::ranges::count(drawn, kept), std::ranges::count(text, kept)) << text;
    }
  }
}

class LocalizedTextTest : public support::GameTest {
 protected:
  void SetUp() override {
    options.locale = "he-IL";
    LaunchManagers();
  }
};

TEST_F(LocalizedTextTest, HebrewWrapsFromTheTopAtTheWidthThatItsLayoutGivesIt) {
  SceneObject& column = Spawn(R"({"rect": {"size": 1000}, "components": {
      "VerticalLayout": {"controlWidth": true, "expandWidth": true}},
    "children": [{"components": {"Text": {"alignment": "UpperLeft", "style": "Bold"},
                                 "LocalizedText": {"rtlData": {"align": true}}}}]})");
  const Text& text = *column.Child(0).Get<Text>();
  column.Child(0).Get<LocalizedText>()->ChangeText(Hebrew("ABCD EFGH KLMN"), FontType::Hebrew);
  EXPECT_EQ(text.alignment, Alignment::UpperRight);
  EXPECT_EQ(text.font.Name(), "Hebrew");
  EXPECT_EQ(text.style, FontStyle::Bold);

  const float whole = text.PreferredWidth();
  column.SetOwnSize(Vec2(whole * 0.85f));
  game->Frames();
  // Lines are broken in reading order before they are turned round, so the first two words stay on
  // top and the blank at the break ends up on the left. Wrapping the drawn text would put the last
  // word on top.
  EXPECT_EQ(text.text, Hebrew(" HGFE DCBA\nNMLK"));
  column.SetOwnSize(Vec2(whole * 2));
  game->Frames();
  EXPECT_EQ(text.text, Hebrew("NMLK HGFE DCBA"));
}

TEST_F(LocalizedTextTest, AMalformedMarkIsShownAndNotObeyed) {
  Text& text = *Spawn(R"({"rect": {"size": 900}, "components": {"Text": {}}})").Get<Text>();
  RTLUtils::SetRTLText("a ~<b>b ~<i>~c~</i>~", {}, text);
  ASSERT_EQ(text.Lines().size(), 1);
  // ~<b> lacks its second tilde and stays as text; the complete ~<i>~ is obeyed and leaves only c.
  EXPECT_THAT(text.Lines()[0], testing::EndsWith("b>b c"));
}

}  // namespace
}  // namespace KivoCore
