/*
 * Turns a list of recipes into numbered page pictures and the JSON that says where each sprite
 * landed. BakeAtlas draws the sprites, gives any that outgrow a page one of their own, and calls
 * FillPage until nothing is waiting. Packing counts in cells, and positions become pixels again at
 * pasting. The length of `pages` is the number of the page being made, so place must run before
 * finish_page.
 */
#include "atlas.h"

#include <fmt/format.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "sprite.h"

namespace bake {
namespace {

constexpr int kPagePixels = 1024;
/// One texel of the second mip level. Sprites start on this grid, and are padded by this much.
constexpr int kCellPixels = 4;
constexpr int kPageCells = kPagePixels / kCellPixels;

// Rounds up to whole cells and adds one on either side as padding: 10 pixels give (10 + 3) / 4 = 3
// cells, plus 2, so 5.
int PaddedCells(int pixels) { return (pixels + kCellPixels - 1) / kCellPixels + 2; }

/// Takes from `waiting` as many rectangles as fit on one page, and returns them placed.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
  stbrp_context context;
  // One node per cell of width lets stb_rect_pack place rectangles without rounding their widths
  // up.
  std::array<stbrp_node, kPageCells> nodes;
  stbrp_init_target(&context, kPageCells, kPageCells, nodes.data(), kPageCells);
  stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
  std::vector<stbrp_rect> placed = waiting;
  std::erase_if(placed, [](const stbrp_rect& rect) { return !rect.was_packed; });
  std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
  return placed;
}

Image PageFor(const std::vector<stbrp_rect>& placed) {
  int columns = 0;
  int rows = 0;
  for (const stbrp_rect& rect : placed) {
    columns = std::max(columns, rect.x + rect.w);
    rows = std::max(rows, rect.y + rect.h);
  }
  return {columns * kCellPixels, rows * kCellPixels};
}

}  // namespace

Json BakeAtlas(const std::string& name, const std::vector<Recipe>& recipes, const fs::path& out) {
  Json pages = Json::array();
  const auto place = [&](Sprite& sprite, int x, int y) {
    sprite.record["page"] = pages.size();
    sprite.record["rect"] = {x, y, sprite.image.width, sprite.image.height};
  };
  const auto finish_page = [&](const Image& page) {
    const std::string file = fmt::format("atlas/{}_{}.png", name, pages.size());
    const std::string half = fmt::format("atlas/{}_{}.half.png", name, pages.size());
    WriteFile(out / file, page.ToPng());
    WriteFile(out / half, page.Halved().ToPng());
    pages.push_back({{"file", file}, {"half", half}, {"size", {page.width, page.height}}});
  };

  std::vector<Sprite> sprites;
  std::vector<stbrp_rect> waiting;
  for (const Recipe& recipe : recipes) {
    stbrp_rect rect{};
    rect.id = static_cast<int>(sprites.size());
    Sprite& sprite = sprites.emplace_back(
        About(recipe.source.string() + ": " + recipe.name, [&] { return DrawSprite(recipe); }));
    rect.w = PaddedCells(sprite.image.width);
    rect.h = PaddedCells(sprite.image.height);
    // A rectangle that passes this test fits an empty page, so every FillPage call places at least
    // one and the loop below ends.
    if (std::max(rect.w, rect.h) <= kPageCells) {
      waiting.push_back(rect);
    } else {
      place(sprite, 0, 0);
      finish_page(sprite.image);
    }
  }
  while (!waiting.empty()) {
    const std::vector<stbrp_rect> placed = FillPage(waiting);
    Image page = PageFor(placed);
    for (const stbrp_rect& rect : placed) {
      // The first cell is padding: a rectangle at cell 3 puts its picture at pixel 16, and Paste
      // fills pixels 12 to 15.
      const int x = (rect.x + 1) * kCellPixels;
      const int y = (rect.y + 1) * kCellPixels;
      page.Paste(sprites[rect.id].image, x, y, kCellPixels);
      place(sprites[rect.id], x, y);
    }
    finish_page(page);
  }

  Json records = Json::array();
  for (Sprite& sprite : sprites) records.push_back(std::move(sprite.record));
  return {{"pages", pages}, {"sprites", records}};
}

}  // namespace bake
