#include "wardrobe.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace bake {
namespace {

constexpr Pair kSlotUnits{196, 215};
/// How far a thumbnail's picture may reach past its touch rectangle.
constexpr double kOverhangUnits = 30;

/// A soft plum halo and a shadow below, without which pearls, white frames and pale hats vanish
/// on the cream slot. Both are soft, so no item gets an outline.
std::string Shadowed(const std::string& elements, const Kind& kind) {
  const double units = kind.canvas[2] / kSlotUnits[0];  // of the drawing, for about one of the slot
  return fmt::format(R"svg(<g filter="drop-shadow(0 0 {0} rgba(74,44,99,.55)) )svg"
                     R"svg(drop-shadow(0 {1} {0} rgba(96,48,104,.45))">{2}</g>)svg",
                     2 * units, 2.5 * units, elements);
}

/// The picture, with its origin moved to the accessory's own pivot if it has one.
std::shared_ptr<const Drawing> Draw(const Accessory& accessory, const std::string& elements,
                                    const fs::path& folder) {
  const Pair pivot = accessory.pivot.value_or(accessory.origin);
  const double right = accessory.origin[0] - pivot[0];
  const double down = pivot[1] - accessory.origin[1];
  const Box& canvas = accessory.kind.canvas;
  std::string svg = fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" fill="none" )svg"
      R"svg(stroke-linecap="round" stroke-linejoin="round">)svg"
      R"svg(<g transform="translate({} {})">{}</g></svg>)svg",
      canvas[0] + right, canvas[1] + down, canvas[2], canvas[3], right, down, elements);
  const size_t hash = std::hash<std::string>{}(svg);
  return std::make_shared<const Drawing>(Drawing{folder / accessory.Asset(), std::move(svg), hash});
}

/// The game centres the picture on its touch rectangle, which may be off centre in the slot.
/// The picture is therefore fitted to where the two overlap, and nudged there.
void FitToSlot(const Box& touch, Recipe& thumbnail) {
  Pair size{};
  for (const size_t axis : {0, 1}) {
    const double reach = touch[axis + 2] / 2 + kOverhangUnits;
    const double low = std::max(-kSlotUnits[axis] / 2, touch[axis] - reach);
    const double high = std::min(kSlotUnits[axis] / 2, touch[axis] + reach);
    size[axis] = high - low;
    thumbnail.nudge[axis] = (low + high) / 2 - touch[axis];
  }
  thumbnail.fit = size;
}

}  // namespace

std::vector<Recipe> WardrobeRecipes(const Catalogue& catalogue, const fs::path& folder) {
  const Pieces pieces(folder);
  std::vector<Recipe> recipes;
  for (const Accessory& accessory : catalogue.accessories) {
    const std::string elements = About(catalogue.file.string() + ": " + accessory.title,
                                       [&] { return pieces.Compose(accessory.outfit); });
    Recipe worn;
    worn.source = catalogue.file;
    worn.drawing = Draw(accessory, elements, folder);
    worn.trim = true;
    if (!accessory.pivot) worn.pivot = {0.5, 0.5};
    // The strip shows one colourway of every design before the next, so these are seen together.
    const std::string group =
        fmt::format("{}_{}_{}", accessory.theme, accessory.kind.category, accessory.colourway + 1);

    Recipe& thumbnail = recipes.emplace_back(worn);
    thumbnail.name = "Items/Thumbs/thumb_" + accessory.Asset();
    thumbnail.atlas = "thumbs/" + group;
    thumbnail.pivot = {0.5, 0.5};
    thumbnail.drawing = Draw(accessory, Shadowed(elements, accessory.kind), folder);
    FitToSlot(accessory.thumbnail, thumbnail);

    worn.atlas = "worn/" + group;
    worn.outline = true;
    worn.name = accessory.SpriteName(accessory.IsEarring() ? "R_" : "");
    recipes.push_back(worn);
    if (accessory.IsEarring()) {
      worn.name = accessory.SpriteName("L_");
      worn.mirror = true;
      recipes.push_back(worn);
    }
  }
  return recipes;
}

}  // namespace bake
