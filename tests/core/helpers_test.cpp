/*
 * Checks small helpers with hand-computed results: hashing and conversion of texts, the choice of
 * values for a conditional field, and the fitting and scrolling of UI content. The layout tests
 * build tiny scenes whose sizes make the expected factors easy to recompute.
 */
#include "core/utils/conditional_field_attribute.h"
#include "core/utils/fitting.h"
#include "core/utils/text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text/text.h"
#include "support/engine_test.h"

namespace KivoCore::Utils {
namespace {

using HelpersTest = support::EngineTest;
using support::IsNear;

TEST_F(HelpersTest, TextsAreHashedAndConvertedAsOtherAppsAndTheServerExpect) {
  EXPECT_EQ(CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // Each character outside ASCII is hashed as one question mark, whatever its length in UTF-8.
  // Other apps compare these hashes, so this must stay.
  EXPECT_EQ(CalculateMD5Hash("aé€"), CalculateMD5Hash("a??"));
  EXPECT_EQ(CalculateSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // Each capital starts a new word, so IQ becomes i_q.
  EXPECT_EQ(ConvertCamelCaseToUnderscoreCase("ProblemSolvingIQ"), "problem_solving_i_q");
  EXPECT_THAT(GenerateRandomString(200), testing::MatchesRegex("[a-zA-Z0-9]{200}"));
  EXPECT_EQ(ConvertBase64StringToString(ConvertStringToBase64String("שלום")), "שלום");
  EXPECT_EQ(ConvertBase64StringToString("no!"), "");
  EXPECT_THAT(game->TakeErrors(), testing::ElementsAre(testing::HasSubstr("base64String[no!]")));
}

TEST(ConditionalField, ASingleValueStandsInPlaceOfTheList) {
  EXPECT_EQ(ConditionalFieldAttribute("kind", "1", true, {"2"}).CompareValues.at(0), "1");
  EXPECT_EQ(ConditionalFieldAttribute("kind", {}, true, {"2"}).CompareValues.at(0), "2");
}

TEST_F(HelpersTest, AButtonGrowsToItsLabelUpToALimit) {
  auto& button = Spawn(R"({"rect": {"size": [500, 90]}, "components": {"Text": {"text": "OK"}}})");
  engine::Text& label = *button.Get<engine::Text>();
  EXPECT_EQ(FitRectTransfromWidthToText(button, label, 100, 650, true), 0);
  label.text = std::string(40, 'W');
  // The button is 500 wide and may reach 650, so it grows by 150 at most. The long label doesn't
  // fit even then and is itself made narrower.
  EXPECT_EQ(FitRectTransfromWidthToText(button, label, 100, 650, true), 150);
  EXPECT_LT(label.PreferredWidth(), 650);
}

TEST_F(HelpersTest, ContentFillsTheHeightAndAtLeastTheWidth) {
  auto& content = Spawn(R"({"rect": {"size": [100, 400]}})");
  const engine::Box screen{{0, 0}, {400, 800}};
  // Filling the height takes 800 / 400 = 2. With the width included, 400 / 100 = 4 is larger and
  // wins.
  EXPECT_EQ(FitUIContentToScreen(content, screen, {}, false, true), 2);
  EXPECT_EQ(FitUIContentToScreen(content, screen, {}, true, true), 4);
  EXPECT_EQ(content.Scale(), engine::Vec2(4));
}

TEST_F(HelpersTest, AnItemIsScrolledToTheMiddle) {
  auto& view = *Spawn(R"({"rect": {"size": [200, 100]},
      "components": {"ScrollView": {"content": "Content"}},
      "children": [{"name": "Content", "rect": {"size": [1000, 100]}, "children": [
        {"name": "Item", "rect": {"position": [200, 0]}},
        {"name": "Last", "rect": {"position": [480, 0]}}]}]})",
                      root)
                    .Get<engine::ScrollView>();
  // The content is 800 wider than the view. The item lies 500 + 200 = 700 from its left edge, so
  // the view has to start at 600, and 600 / 800 = 0.75.
  EXPECT_THAT(GetScrollRectCenteredNormalizedPosition(view, *view.content->Find("Item")),
              IsNear(0.75f, 0.0f, 0.001f));
  // Centring this one would need (980 - 100) / 800 = 1.1, which is limited to 1.
  EXPECT_EQ(GetScrollRectCenteredNormalizedPosition(view, *view.content->Find("Last")).x, 1);
}

}  // namespace
}  // namespace KivoCore::Utils
