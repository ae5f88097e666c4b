#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

#include "engine/ui/text/typeface.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;  // pixels
constexpr int kMaxPages = 4;
/// Clear pixels around a glyph. Its quad takes in half of them, so that its edges fade out.
constexpr int kMargin = 2;
constexpr int kChannels = 4;

}  // namespace

GlyphAtlas::Picture GlyphAtlas::Get(const Font::Source& source, unsigned glyph, int pixel_size) {
  const auto key = std::tuple(source.face, source.weight, glyph, pixel_size);
  if (const auto known = _pictures.find(key); known != _pictures.end()) return known->second;

  const Typeface::Coverage coverage = source.face->Rasterize(glyph, pixel_size, source.weight);
  const Size room = coverage.size + 2 * kMargin;
  if (coverage.rows.empty() || std::max(room.x, room.y) > kPageSide) return _pictures[key] = {};

  const Size corner = Reserve(room) + kMargin;
  Bitmap& page = _page->Edit();
  for (int y = 0; y < coverage.size.y; ++y) {
    for (int x = 0; x < coverage.size.x; ++x) {
      std::fill_n(&page.pixels[((corner.y + y) * kPageSide + corner.x + x) * kChannels], kChannels,
                  coverage.rows[y * coverage.size.x + x]);
    }
  }

  const float rim = kMargin / 2.0f;
  const Vec2 size = Vec2(coverage.size) + 2 * rim;
  const Vec2 low(coverage.corner.x - rim, coverage.corner.y + rim - size.y);
  const Vec2 texel = Vec2(corner) - rim;
  const auto em = static_cast<float>(pixel_size), side = static_cast<float>(kPageSide);
  return _pictures[key] = {
             _page,
             {low / em, (low + size) / em},
             {(texel + Vec2(0, size.y)) / side, (texel + Vec2(size.x, 0)) / side},
         };
}

Size GlyphAtlas::Reserve(Size size) {
  if (_pen.x + size.x > kPageSide) _pen = {0, _pen.y + std::exchange(_shelf_height, 0)};
  if (!_page || _pen.y + size.y > kPageSide) {
    if (_page_count++ % kMaxPages == 0) _pictures.clear();
    _page = Texture::Changing(Size(kPageSide));
    _pen = Size(0);
    _shelf_height = 0;
  }
  const Size corner = _pen;
  _pen.x += size.x;
  _shelf_height = std::max(_shelf_height, size.y);
  return corner;
}

}  // namespace engine
