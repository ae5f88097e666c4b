/*
 * Draws one recipe and records how the picture is to be placed. DrawSprite() renders the chosen
 * box, then tells apart the pixels to keep and the frame that the sprite covers. Sizes, pivot and
 * outline are worked out from these two, in sprite units with y up, while images and drawings have
 * y down.
 */
#include "sprite.h"

#include <cmath>

#include "outline.h"
#include "svg.h"

namespace bake {
namespace {

constexpr int kUnitDecimals = 2;
constexpr int kFractionDecimals = 6;

Json Numbers(std::initializer_list<double> values, int decimals) {
  Json list = Json::array();
  for (const double value : values) list.push_back(Rounded(value, decimals));
  return list;
}

// Rounds to whole pixels, so a pixel may be slightly more or less than its share of the box.
// Callers therefore divide by the real image size.
Image Render(const Svg& svg, const Box& box, double pixels_per_unit, bool mirror) {
  return svg.Render(box, static_cast<int>(std::lround(box[2] * pixels_per_unit)),
                    static_cast<int>(std::lround(box[3] * pixels_per_unit)), mirror);
}

/// The part of `box` that something is drawn in.
Box DrawnBox(const Svg& svg, const Box& box) {
  // Looks at one pixel per unit, so the result is about that exact. A box 10.4 wide gives 10
  // pixels, each counted as 1.04 units.
  const Image image = Render(svg, box, 1, false);
  const PixelRect drawn = image.DrawnRect();
  const double unit_x = box[2] / image.width;
  const double unit_y = box[3] / image.height;
  return {box[0] + drawn.x * unit_x, box[1] + drawn.y * unit_y, drawn.width * unit_x,
          drawn.height * unit_y};
}

// A margin on one side moves the picture off centre by half its width, hence the doubling. A nudge
// of 3 at density 2 adds 12 pixels on the left, which puts the picture 6 pixels, or 3 units, to
// the right. A positive second value adds the margin below and so lifts the picture.
PixelRect Widened(const PixelRect& rect, const Recipe& recipe) {
  const auto left = static_cast<int>(2 * recipe.nudge[0] * recipe.density);
  const auto below = static_cast<int>(2 * recipe.nudge[1] * recipe.density);
  return {rect.x - std::max(left, 0), rect.y + std::min(below, 0), rect.width + std::abs(left),
          rect.height + std::abs(below)};
}

/// `corner` is the image's top left and `unit` one pixel's size, in sprite units from the pivot.
Json OutlineRecord(const Image& image, const Pair& corner, const Pair& unit) {
  Json paths = Json::array();
  for (const Path& path : TraceOutlines(image)) {
    Json& numbers = paths.emplace_back(Json::array());
    for (const auto& [x, y] : path) {
      numbers.push_back(Rounded(corner[0] + x * unit[0], 1));
      // Subtracts, because y runs down in the image and up in the record.
      numbers.push_back(Rounded(corner[1] - y * unit[1], 1));
    }
  }
  return paths;
}

}  // namespace

Sprite DrawSprite(const Recipe& recipe) {
  const Svg svg = About(recipe.drawing->file.string(),
                        [&] { return Svg(*recipe.drawing, recipe.css, recipe.show); });
  Box box = recipe.box.value_or(svg.ViewBox());
  double scale = recipe.scale;
  if (recipe.fit) {
    box = DrawnBox(svg, box);
    // The smaller ratio keeps both sides within the limits: 100 by 50 into 40 by 40 gives 0.4, so
    // 40 by 20.
    scale = std::min((*recipe.fit)[0] / box[2], (*recipe.fit)[1] / box[3]);
  }
  // Density adds pixels only; `unit` below divides it out again, so the recorded size stays the
  // same.
  const Image whole = Render(svg, box, scale * recipe.density, recipe.mirror);

  // In pixels of `whole`: what goes on the page, what the sprite covers, and the drawing's origin.
  const PixelRect all{0, 0, whole.width, whole.height};
  // A bordered sprite keeps its clear margin unless it is trimmed. Others store just the drawn
  // pixels, while `frame` still remembers the full extent.
  const PixelRect kept = recipe.trim || !recipe.border ? whole.DrawnRect() : all;
  const PixelRect frame = recipe.trim ? Widened(kept, recipe) : all;
  // Mirroring turns the box about its middle. With x at -20 and a width of 100, the origin is a
  // fifth of the way across, or four fifths when mirrored.
  const double origin_x = (recipe.mirror ? 1 + box[0] / box[2] : -box[0] / box[2]) * whole.width;
  const double origin_y = -box[1] / box[3] * whole.height;

  const auto across = [&](double x) { return (x - frame.x) / frame.width; };
  const auto up = [&](double y) { return 1 - (y - frame.y) / frame.height; };
  const Pair unit{box[2] * scale / whole.width, box[3] * scale / whole.height};
  const Pair size{frame.width * unit[0], frame.height * unit[1]};
  // Without a given pivot the drawing's origin is used, which may lie outside the frame and so
  // outside 0 to 1.
  const Pair pivot = recipe.pivot.value_or(Pair{across(origin_x), up(origin_y)});

  Sprite sprite{whole.Cropped(kept), {{"name", recipe.name}}};
  sprite.record["size"] = Numbers({size[0], size[1]}, kUnitDecimals);
  sprite.record["pivot"] = Numbers({pivot[0], pivot[1]}, kFractionDecimals);
  if (recipe.pivot) {
    sprite.record[kPivotShift] =
        Numbers({(pivot[0] - across(origin_x)) * size[0], (pivot[1] - up(origin_y)) * size[1]},
                kUnitDecimals);
  }
  if (kept != frame) {
    sprite.record["drawn"] =
        Numbers({across(kept.x), up(kept.y + kept.height), across(kept.x + kept.width), up(kept.y)},
                kFractionDecimals);
  }
  if (const auto& border = recipe.border) {
    sprite.record["border"] =
        Numbers({(*border)[0], (*border)[1], (*border)[2], (*border)[3]}, kUnitDecimals);
  }
  if (recipe.outline) {
    // For a 40 by 20 sprite without clear margin and with its pivot in the middle, this is (-20,
    // 10).
    const Pair corner{(across(kept.x) - pivot[0]) * size[0], (up(kept.y) - pivot[1]) * size[1]};
    sprite.record["outline"] = OutlineRecord(sprite.image, corner, unit);
  }
  return sprite;
}

}  // namespace bake
