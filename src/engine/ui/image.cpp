/*
 * Draws a picture into its object's rectangle as one quad, or as nine when a sprite has a border.
 * The free functions do the geometry: one fits the picture to the area, the other turns a fill
 * amount into a part of the unit square. Both kinds of image share the fitting step, and the
 * sprite path then cuts the fitted part down to the filled one.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine {
namespace {

const ComponentType<Image> kImageType;
const ComponentType<RawImage> kRawImageType;

constexpr Box kWhole{Vec2(0), Vec2(1)};

/// Where a picture goes, and which fraction of it lies inside the area.
struct Placement {
  Box area;
  Box part = kWhole;
};

// The ratio says how often the picture fits the area on each axis. A 100 by 100 picture in a 200
// by 100 area has ratio (2, 1). Contain takes scale 1 and centres the whole picture. Cover takes
// scale 2, so the placed box is 200 by 200 and the part inside the area runs from 0.25 to 0.75 in
// y.
Placement Place(Vec2 picture, const Box& area, Image::Fit fit) {
  const Vec2 ratio = area.Extent() / picture;
  // The negated test also catches NaN, which 0 / 0 gives, besides flat and flipped areas.
  if (fit == Image::Fit::Stretch || !(ratio.x > 0 && ratio.y > 0)) return {area};
  const float scale =
      fit == Image::Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  const Vec2 half = picture * scale / 2.0f;
  const Vec2 half_part = glm::min(ratio / scale, 1.0f) / 2.0f;
  return {{area.Centre() - half, area.Centre() + half}, {0.5f - half_part, 0.5f + half_part}};
}

Box FilledPart(float fill, Image::Edge from) {
  fill = std::clamp(fill, 0.0f, 1.0f);
  Box part = kWhole;
  const int axis = from == Image::Edge::Left || from == Image::Edge::Right ? 0 : 1;
  if (from == Image::Edge::Left || from == Image::Edge::Bottom) {
    // A fill of 0.25 keeps 0 to 0.25 from the left, and 0.75 to 1 from the right.
    part.max[axis] = fill;
  } else {
    part.min[axis] = 1 - fill;
  }
  return part;
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("sprite", sprite);
  fields.Add("fit", fit);
  fields.Add("fill", fill);
  fields.Add("fillFrom", fillFrom);
  fields.Add("borderScale", borderScale);
}

void Image::OnFieldsRead() {
  // Anchors that lie apart already give a size, so only a rectangle without either takes the
  // sprite's.
  if (Object().OwnSize() == Vec2(0) && Object().Anchors().Extent() == Vec2(0)) SizeToSprite();
}

void Image::SizeToSprite() {
  if (!sprite) return;
  Object().SetAnchor(Object().Anchors().Centre());
  Object().SetOwnSize(sprite->size);
}

void Image::Draw(Batch& batch) {
  const Box area = Object().Area();
  if (area.min.x == area.max.x || area.min.y == area.max.y) return;
  const Box filled = FilledPart(fill, fillFrom);
  if (!sprite) {
    batch.Add(nullptr, MakeQuad({area.At(filled.min), area.At(filled.max)}, kWhole, color));
  } else if (sprite->border != Insets{}) {
    // The sliced path uses neither the fit nor the fill.
    DrawSliced(batch);
  } else {
    const Placement placement = Place(sprite->size, area, fit);
    // The fill is a fraction of the whole picture, not of its visible part. If Cover shows 0.25 to
    // 0.75 in y, a fill of 0.5 from the bottom leaves 0.25 to 0.5.
    batch.Add(sprite, placement.area, color, placement.part.Intersection(filled));
  }
}

void Image::DrawSliced(Batch& batch) const {
  const Box area = Object().Area();
  const Vec2 before(sprite->border.left, sprite->border.bottom);
  const Vec2 after(sprite->border.right, sprite->border.top);
  // Corners shrink alike on both axes when they don't fit, so that round ones stay round.
  const Vec2 room = area.Extent() / glm::max(before + after, 1.0f);
  // Borders of 20 and 20 in a width of 30 give 0.75, so the corners are 15 wide each and the
  // middle column has no width.
  const float scale = std::min({borderScale, room.x, room.y});

  const std::array<Vec2, 4> cuts{area.min, area.min + before * scale, area.max - after * scale,
                                 area.max};
  // These cuts ignore the scale: a shrunken corner still shows its whole piece of the texture.
  const std::array<Vec2, 4> uvs{sprite->uv.min, sprite->uv.At(before / sprite->size),
                                sprite->uv.At(1.0f - after / sprite->size), sprite->uv.max};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        return Box{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      batch.Add(sprite->texture, MakeQuad(cell(cuts), cell(uvs), color));
    }
  }
}

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("fit", fit);
}

void RawImage::Draw(Batch& batch) {
  if (!texture) return;
  const auto [area, part] = Place(Vec2(texture->Extent()), Object().Area(), fit);
  // The v axis is turned over here. Swapping the ends is enough because the part lies evenly about
  // 0.5.
  const Box uv{{part.min.x, part.max.y}, {part.max.x, part.min.y}};
  batch.Add(texture, MakeQuad({area.At(part.min), area.At(part.max)}, uv, color));
}

}  // namespace engine
