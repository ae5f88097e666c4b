/*
 * Plays the salon from launch to photo, using the tools in strip order and judging each by what it
 * does to the strands. A table pairs a tool with its sound and a test on two snapshots of a
 * strand, one taken before the use and one after. The rows depend on each other, since a tool
 * works on the hair that the earlier ones left. The run is made once with tapped tools and once
 * with dragged ones. A second suite repeats short rounds and compares the number of scene objects
 * and textures to find leftovers.
 */
#include "engine/data/prefs.h"
#include "salon_model/sprays/hair_spray.h"
#include "salon_model/sprays/spray_info.h"
#include "support/salon_test.h"

namespace {

using namespace engine;
using drive::Harness;
using testing::Contains;
using Kind = ToggleItemKind;

/// What can be seen of one strand.
struct Look {
  // Copies plain values, because the strand itself changes under the tool. Child 0 is the stubble
  // and child 1 the hair image, so the children beyond these two count as bubbles: five children
  // mean three bubbles.
  explicit Look(const SceneObject& strand)
      : length(strand.Height()),
        angle(strand.Angle()),
        bubbles(strand.ChildCount() - 2),
        stubble(strand.Child(0).Active()),
        sprite(strand.Child(1).Get<Image>()->sprite->name),
        color(strand.Child(1).Get<Image>()->color.Hex()) {}

  float length, angle;
  int bubbles;
  bool stubble;
  std::string sprite, color;
};

// The sprite must have changed and its new name must contain Style, so a strand that already had
// the style does not count.
template <const char* Style>
bool Became(const Look& was, const Look& is) {
  return was.sprite != is.sprite && is.sprite.find(Style) != std::string::npos;
}
// Named arrays, because a string literal cannot be a template argument. In the table CurlerSmall
// leads to a BigCurl sprite and CurlerBig to a SmallCurl one, while the sounds keep the tool's own
// name.
constexpr char kBig[] = "BigCurl", kSmall[] = "SmallCurl", kStraight[] = "Straight",
               kDyed[] = "1139";

bool Turned(const Look& was, const Look& is) {
  return std::abs(SignedAngle(is.angle - was.angle)) > 8;
}

// One row of the table. As shows is a plain function pointer, its lambdas cannot capture anything.
struct Use {
  Kind kind;
  const char* sound;
  bool (*shows)(const Look& was, const Look& is);
};

// In the order of the strip's three pages.
const std::vector<Use> kPages[] = {
    {{Kind::Soap, "Shampooing Loop", [](auto& was, auto& is) { return is.bubbles > was.bubbles; }},
     {Kind::ShowerFaucet, "Washing Hair Loop",
      [](auto& was, auto& is) {
        // Needs the bubbles that the soap left, so the faucet has to follow it. The wet strand
        // hangs within 6 degrees of 180.
        return was.bubbles > 0 && is.bubbles == 0 && std::abs(is.angle - 180) < 6;
      }},
     {Kind::Towel, "Towelling Loop", Turned},
     {Kind::HairDrayer, "Dryer End 2", Turned}},
    {{Kind::Comb, "Combing", Turned},
     {Kind::Scisors, "Scissors 1",
      [](auto& was, auto& is) { return is.length < was.length && is.length >= 60; }},
     {Kind::Shaver, "Electric Shaver Cutting",
      [](auto& was, auto& is) { return was.length > 0 && is.length == 0 && is.stubble; }},
     {Kind::Razor, "Razor Shave", [](auto& was, auto& is) { return was.stubble && !is.stubble; }}},
    {{Kind::HairGrow, "Lengther",
      [](auto& was, auto& is) { return was.length == 0 && is.length >= 60; }},
     {Kind::CurlerSmall, "Small Curl", Became<kBig>},
     {Kind::CurlerBig, "Big Curl", Became<kSmall>},
     {Kind::Straitener, "Straighten", Became<kStraight>}},
};

enum class Grip { Tapped, DraggedOut };

class Styling : public support::SalonTest, public testing::WithParamInterface<Grip> {
 protected:
  // Uses one tool and compares the strands before and after. It expects the tool to be on the page
  // now showing.
  void Try(const ToggleItem& tool, const Use& use) {
    SCOPED_TRACE(EnumName(use.kind));
    ASSERT_EQ(tool.toggleItemKind, use.kind);
    const auto strands = Strands();
    std::vector<Look> before;
    for (const auto& strand : strands) before.emplace_back(strand->Object());
    // Discards earlier sounds, so that the check below hears only this tool.
    game->TakeSounds();

    const std::vector<Vec2> path{{-380, 100}, {-260, 300}, {-150, 470}, {0, 400},    {60, 520},
                                 {180, 420},  {270, 200},  {100, 660},  {-200, 640}, {-60, 330}};
    // The two grips differ only in how the tool leaves the strip; the path over the hair is the
    // same.
    if (GetParam() == Grip::DraggedOut) {
      PullOut(tool.Object(), path);
    } else {
      game->Tap(tool.Object());
      Stroke(path);
    }

    int changed = 0;
    for (size_t i = 0; i < strands.size(); ++i)
      changed += use.shows(before[i], Look(strands[i]->Object()));
    // Three changed strands are enough, as the path need not touch them all and some may not meet
    // the row's condition.
    EXPECT_GE(changed, 3);
    EXPECT_THAT(game->TakeSounds(), Contains(use.sound));
    EXPECT_TRUE(tool.Object().Active()) << "it is back on the strip";
    EXPECT_TRUE(Harness::All<ToolInHand>().empty());
  }
};

TEST_P(Styling, FromLaunchThroughEveryToolToThePhotoAndBack) {
  Launch();
  WalkToSalon(GameTheme::Paris);
  EXPECT_EQ(Prefs::GetInt("character_id"), 3);
  for (const std::vector<Use>& page : kPages) {
    // Looked up again after each turn, and the size is asserted first because the loop indexes
    // both lists.
    const auto tools = OnPage<ToggleItem>();
    ASSERT_EQ(tools.size(), page.size());
    for (size_t i = 0; i < page.size(); ++i) Try(*tools[i], page[i]);
    TurnPage(1);
  }
  ChooseCategory(GameCategory::Colors);
  // A slot's splash shows the spray's first colour, and its drops the last.
  const auto splash = [&](size_t slot, int id) {
    // Finds the slot on the page now showing, so the right page has to be turned up before the
    // call.
    const SceneObject& swatch = *OnPage<HairSpray>()[slot]->Object().Find("Picture/Swatch");
    const SprayInfo::Colors& colors = *SprayInfo::GetViewColors(id);
    EXPECT_EQ(swatch.Find("Puff")->Get<Image>()->color, colors.front()) << id;
    EXPECT_EQ(swatch.Find("Drops")->Get<Image>()->color, colors.back()) << id;
  };
  splash(3, 1100);
  TurnPage(1);
  splash(2, 1139);
  Try(*OnPage<HairSpray>()[2], {Kind::HairSpray, "Spray Long", Became<kDyed>});
  TurnPage(-1);
  // Hex FF6DFCFF is red 1.0, green 0x6D / 255 = 0.43 and blue 0.99, which passes the pixel test on
  // the photo below.
  Try(*OnPage<HairSpray>()[3],
      {Kind::HairSpray, "Spray Long", [](auto&, auto& is) { return is.color == "FF6DFCFF"; }});

  const Bitmap photo = SavePhoto();
  ASSERT_EQ(photo.size, options.engine.screen);
  int sprayed = 0, button = 0;
  for (int y = 0; y < photo.size.y; ++y) {
    for (int x = 0; x < photo.size.x; ++x) {
      const Color pixel = photo.At(x, y);
      // The comparison adds 0 or 1. The limits on y keep the hair and the button from being
      // counted for each other.
      sprayed += y < 500 && pixel.r > 0.85 && pixel.g < 0.45 && pixel.b > 0.85;
      button += y > 800 && pixel.g > pixel.r + 0.2 && pixel.g > pixel.b + 0.2;
    }
  }
  EXPECT_GT(sprayed, 1000) << "her magenta hair is in the picture";
  EXPECT_EQ(button, 0) << "the green button is not";
  EXPECT_EQ(Prefs::GetInt("kivocore_finish_game"), 1);
  EXPECT_TRUE(Harness::All<Character>().empty()) << "she is handed over";

  Tap("PlayAgainButton");
  WalkToSalon(GameTheme::Kitty);
  EXPECT_EQ(Salon().CharacterID, 2);
}

// The generator names the two runs after their grip instead of by number.
INSTANTIATE_TEST_SUITE_P(, Styling, testing::Values(Grip::Tapped, Grip::DraggedOut),
                         [](const auto& info) { return EnumName(info.param); });

class Rounds : public support::SalonTest {};

TEST_F(Rounds, TwentyLeaveNothingBehind) {
  Launch();
  // Counts inactive objects too, so something merely hidden still shows up as left behind.
  const auto census = [] {
    int objects = 0;
    for (const SceneObject* top : Scenes::Tops())
      top->Visit(SceneObject::Search::AlsoInactive, [&](auto&) { ++objects; });
    return std::pair(objects, Texture::Alive().count);
  };
  std::pair<int, int> after_second;
  for (int round = 1; round <= 20; ++round) {
    // Themes run from 1 to 5 and tools from 0 to 3. As 4 and 5 share no factor, the 20 rounds meet
    // each of the 20 pairs once.
    WalkToSalon(static_cast<GameTheme>(1 + round % 5));
    PullOut(OnPage<ToggleItem>()[round % 4]->Object(), {{-280, 200}});
    SavePhoto();
    Tap("PlayAgainButton", 4);
    // The second round is the baseline, so what is loaded once and then kept does not count as a
    // leftover.
    if (round == 2) after_second = census();
  }
  EXPECT_EQ(census(), after_second);
}

}  // namespace
