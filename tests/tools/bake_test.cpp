/*
 * Runs the baker on small contents made up for the purpose, and then looks over the wardrobe that
 * is baked already. A Bake test writes its sources with Write or WriteSheet, calls Run, and reads
 * the index, pages and texts from the output folder. The constructor lays down one drawing and one
 * palette that the sheets share. The last test runs no baker, so it needs the resources beside the
 * programs' folder to be there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// Follows the link to the running test itself, so the working directory doesn't matter.
fs::path Programs() { return fs::read_symlink("/proc/self/exe").parent_path(); }

json ReadJson(const fs::path& file) { return json::parse(std::ifstream(file)); }

std::map<std::string, json> SpritesByName(const fs::path& resources) {
  std::map<std::string, json> sprites;
  const json index = ReadJson(resources / "sprites.json");
  for (const json& sprite : index["sprites"]) sprites[sprite["name"]] = sprite;
  return sprites;
}

class Bake : public testing::Test {
 protected:
  Bake() {
    // The view is 100 by 100 with its origin in the middle. The block spans x 10 to 30 and y -40
    // to -10, with y down, and is hidden until a sprite shows it. The wash has an opacity of .6,
    // which makes 0.6 * 255 = 153 in a page's bytes.
    Write("art/shapes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
      <style>#block .paint{fill:#00f}</style>
      <g id="block" display="none"><rect class="paint" x="10" y="-40" width="20" height="30"/></g>
      <rect id="wash" x="-50" y="-50" width="100" height="100" fill="#fff" opacity=".6"/></svg>)");
    Write("art/palettes/red.css", ".paint { fill: #f00 }");
  }
  ~Bake() override { fs::remove_all(_root); }

  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((_content / path).parent_path());
    std::ofstream(_content / path) << text;
  }

  void WriteSheet(const std::string& name, const std::string& sprites) {
    Write("art/" + name + ".sheet.json", R"({"svg": "shapes.svg", "sprites": [)" + sprites + "]}");
  }

  /// Returns what the baker printed.
  std::string Run(bool succeeds = true) {
    // The paths reach the shell as quoted variables, so spaces in them don't split the command.
    setenv("BAKER", (Programs() / "salon-bake").c_str(), 1);
    setenv("ROOT", _root.c_str(), 1);
    const int status = std::system(R"("$BAKER" "$ROOT/content" "$ROOT/out" >"$ROOT/log" 2>&1)");
    std::ifstream log(_root / "log");
    std::string printed(std::istreambuf_iterator<char>(log), {});
    EXPECT_EQ(status == 0, succeeds) << printed;
    return printed;
  }

  /// The page's RGBA at a distance from the top left of the sprite's rectangle.
  std::vector<int> Pixel(const json& sprite, int x, int y) {
    const json page = ReadJson(_out / "sprites.json")["pages"][sprite["page"].get<size_t>()];
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_file(&png, (_out / page["file"].get<std::string>()).c_str());
    // Set after the header is read and before the size is taken: libpng then converts to four
    // bytes a pixel, and PNG_IMAGE_SIZE counts with that format.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(png));
    png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr);
    // Rows run from the top. On a page 256 wide, a rectangle at (8, 2) and a distance of (1, 3)
    // give 4 * (5 * 256 + 9) = 5156. Negative distances reach into the padding.
    const size_t at =
        4 * ((sprite["rect"][1].get<int>() + y) * png.width + sprite["rect"][0].get<int>() + x);
    return {bytes.at(at), bytes.at(at + 1), bytes.at(at + 2), bytes.at(at + 3)};
  }

  // Must stay above the two paths that are built from it, as members are set in the order of their
  // declaration.
  const fs::path _root = fs::temp_directory_path() / ("salon-bake-" + std::to_string(getpid()));
  const fs::path _content = _root / "content";
  const fs::path _out = _root / "out";
};

// The sentences of shell.json and cloud.json meet in one list, while game.json fills another, so
// its second "yes" is no clash. The "mail" of library.json clashes with the one in cloud.json even
// though their languages differ.
TEST_F(Bake, GathersSentencesByLanguageAndRefusesAKeyTwice) {
  Write("text/sentences/shell.json", R"({"yes": {"en": "Yes", "de": "Ja"}})");
  Write("text/sentences/cloud.json", R"({"mail": {"de": "Post"}})");
  Write("text/sentences/game.json", R"({"yes": {"de": "Klar"}})");
  Run();
  EXPECT_EQ(ReadJson(_out / "text/KivoCore/Localization/localizedText_de.json").dump(),
            R"({"items":[{"key":"mail","value":"Post"},{"key":"yes","value":"Ja"}]})");
  EXPECT_EQ(ReadJson(_out / "text/Localization/localizedText_de.json")["items"].size(), 1U);
  EXPECT_FALSE(fs::exists(_out / "text/sentences"));

  Write("text/sentences/library.json", R"({"mail": {"en": "Mail"}})");
  EXPECT_THAT(Run(false), HasSubstr("library.json: \"mail\": is already in"));
}

TEST_F(Bake, CutsSpritesWithoutMovingThePicture) {
  WriteSheet("a", R"({"name": "plain", "show": ["block"], "palette": ["red"], "outline": true},
                     {"name": "{v.name}", "each": {"v": [{"name": "mirrored", "flip": true}]},
                      "show": ["block"], "mirror": "{v.flip}", "trim": true, "scale": 2},
                     {"name": "sliced", "show": ["block"], "border": [1, 2, 3, 4], "density": 2},
                     {"name": "wash"})");
  Run();
  auto sprites = SpritesByName(_out);

  EXPECT_EQ(sprites["plain"]["size"], json({100, 100}));
  // From the left the block covers 60 to 80 of 100, and from the bottom 60 to 90. One pixel of
  // margin on each side makes that 0.59 to 0.81 and 0.59 to 0.91.
  EXPECT_EQ(sprites["plain"]["drawn"], json({0.59, 0.59, 0.81, 0.91}));
  EXPECT_THAT(Pixel(sprites["plain"], 5, 5), ElementsAre(255, 0, 0, 255));
  const std::vector<double> outline = sprites["plain"]["outline"][0];
  ASSERT_GE(outline.size(), 16U);
  for (size_t i = 0; i < outline.size(); i += 2) {
    // Outline points count from the picture's centre with y up, where the block's middle is (20,
    // 25) and its half size 10 by 15. The larger of the two distances is 0 on its border, negative
    // inside and positive outside: (30, 25) gives max(0, -15) = 0.
    EXPECT_NEAR(std::max(std::abs(outline[i] - 20) - 10, std::abs(outline[i + 1] - 25) - 15), 0,
                1.5);
  }

  // At scale 2 the block is 40 by 60, and the margin adds 2 each way.
  EXPECT_EQ(sprites["mirrored"]["size"], json({42, 62}));
  // The pivot stays at the picture's centre, even outside the trimmed sprite. Mirrored and
  // doubled, the block with its margin spans x -61 to -19 and y 19 to 81, so the centre lies 61
  // from the left edge and 19 below the bottom one.
  EXPECT_NEAR(sprites["mirrored"]["pivot"][0].get<double>() * 42, 61, 0.01);
  EXPECT_NEAR(sprites["mirrored"]["pivot"][1].get<double>() * 62, -19, 0.01);

  // A sprite with a border keeps its whole rectangle: 100 units at density 2 are 200 pixels.
  EXPECT_EQ(sprites["sliced"]["rect"][2], 200);
  EXPECT_FALSE(sprites["sliced"].contains("drawn"));

  // Premultiplied, and carried on into the padding.
  EXPECT_THAT(Pixel(sprites["wash"], -4, -4), ElementsAre(153, 153, 153, 153));
}

TEST_F(Bake, RedrawsWhatChangedAndRemovesOnlyItsOwnFiles) {
  WriteSheet("a", R"({"name": "a", "palette": ["red"]})");
  WriteSheet("b", R"({"name": "b"})");
  Write("templates/old.json", "{}");
  EXPECT_THAT(Run(), HasSubstr("2 of 2"));
  // With nothing changed, the baker prints nothing.
  EXPECT_EQ(Run(), "");

  Write("art/palettes/red.css", ".paint { fill: #e00 }");
  // Only sheet a uses the palette, so b is not drawn again.
  EXPECT_THAT(Run(), HasSubstr("1 of 2"));
  fs::remove(_out / "atlas/b_0.png");
  EXPECT_THAT(Run(), HasSubstr("1 of 2"));

  // Put there by the test and not by the baker, so it must survive although it lies beside a file
  // that the baker removes.
  std::ofstream(_out / "templates/hair.json") << "{}";
  fs::remove(_content / "templates/old.json");
  fs::remove(_content / "art/b.sheet.json");
  Run();
  EXPECT_FALSE(fs::exists(_out / "templates/old.json"));
  EXPECT_FALSE(fs::exists(_out / "atlas/b_0.png"));
  EXPECT_TRUE(fs::exists(_out / "templates/hair.json"));
}

TEST_F(Bake, NamesTheFaultInOneLine) {
  Write("art/torn.svg", "<svg><g>");
  // Pairs a sheet's sprites with a word that the message must hold. The last sheet opens 100,000
  // arrays, and has to end in a message like the others.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"name": "a"}, {"name": "a"})", "already made"},
      {R"({"name": "a", "svg": "missing.svg"})", "missing.svg"},
      {R"({"name": "a", "svg": "torn.svg"})", "torn.svg"},
      {R"({"name": "a", "show": ["nobody"]})", "nobody"},
      {R"({"name": "a", "palette": ["mauve"]})", "mauve.css"},
      {R"({"name": "a", "scael": 2})", "scael"},
      {R"({"name": "a", "scale": 0})", "pixels"},
      {std::string(100'000, '['), "nested"},
  };
  for (const auto& [sprites, fault] : cases) {
    // Overwrites the sheet of the round before, so that one fault is tested at a time.
    WriteSheet("bad", sprites);
    const std::string printed = Run(false);
    EXPECT_THAT(printed, testing::AllOf(HasSubstr("bad.sheet.json"), HasSubstr(fault)));
    EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
  }
}

TEST(BakedWardrobe, EveryThumbnailStaysInItsSlotAndEveryTopHasItsPlace) {
  const fs::path resources = Programs() / "../resources";
  const auto sprites = SpritesByName(resources);
  const json layout = ReadJson(resources / "text/Items/ThumbnailLayout.json");
  const json tops = ReadJson(resources / "text/Items/TopPositions.json");
  const std::array<double, 2> slot{215, 250};

  std::set<int> ids;
  for (const std::string category :
       {"Necklaces", "Earrings", "Hats", "Pins", "Glasses", "Shirts"}) {
    for (const json& item :
         ReadJson(resources / "text/KivoMetaGame2/Game/Main/Items" / (category + ".json"))) {
      ids.insert(item["ID"].get<int>());
      const json& thumbnail = sprites.at("Items/Thumbs/" + item["Thumb"].get<std::string>());
      // A sprite without "drawn" fills its whole rectangle.
      const std::vector<double> drawn = thumbnail.value("drawn", std::vector<double>{0, 0, 1, 1});
      for (size_t side = 0; side < drawn.size(); ++side) {
        const double offset = layout.at(item["ID"].dump())[side % 2];
        // The sides are left, bottom, right and top, so side % 2 picks x or y. With an offset of
        // 2.8, a width of 200 and a right side at 0.9, the edge is at 2.8 + 0.4 * 200 = 82.8,
        // within the slot's half width of 107.5.
        const double edge =
            offset + (drawn[side] - 0.5) * thumbnail["size"][side % 2].get<double>();
        EXPECT_LE(std::abs(edge), slot[side % 2] / 2) << item;
      }
    }
  }
  EXPECT_EQ(ids.size(), 900U);
  // With 900 different ids, a highest of 900 leaves no gap from 1 on, as long as none is below 1.
  EXPECT_EQ(*ids.rbegin(), 900);
  EXPECT_EQ(layout["488"], json({2.8, -1, 195, 112}));

  EXPECT_EQ(tops.size(), 25U);
  for (const auto& top : tops.items()) {
    EXPECT_NEAR(top.value()[0].get<double>(), 0, 3) << top.key();
    EXPECT_NEAR(top.value()[1].get<double>(), 215, 25) << top.key();
  }
}

}  // namespace
