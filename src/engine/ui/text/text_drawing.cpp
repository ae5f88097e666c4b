/*
 * Draws a text from quads kept in the object's space, without the caret's slide or the text's
 * colour, so that both can change without a rebuild. Draw() first calls Set(), which renews the
 * lines if needed and then zeroes the mesh's scale. PixelsPerUnit() picks the scale to rasterize
 * for, and BuildMesh() runs when that differs from the mesh's. Last, the quads in view are slid,
 * tinted and batched.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_root.h"

namespace engine {
namespace {

constexpr size_t kQuadsPerChunk = 64;
constexpr float kItalicSlant = 0.2f;
constexpr float kCaretWidth = 0.07f;  // ems

/// A text that is scaled on its own gets new glyphs only when it has come to rest, at a scale that
/// differs by this factor from theirs.
constexpr int kFramesToRest = 6;
constexpr float kScaleTolerance = 1.2f;

/// Small glyphs get twice the pixels, which keeps them sharp wherever they lie between two pixels
/// of the screen. Sizes come in steps, so that texts share their glyphs.
int RasterSize(float shown_pixels) {
  // 30 pixels become 60, 70 become 96, and 120 stay 120.
  constexpr float kDoubledUpTo = 96, kStep = 4;
  const float wanted = std::max(shown_pixels, std::min(2 * shown_pixels, kDoubledUpTo));
  return static_cast<int>(
      std::clamp<float>(std::round(wanted / kStep) * kStep, kStep, GlyphAtlas::kMaxPixelSize));
}

float PixelScaleOf(const SceneObject& object) {
  const Vec2 scale = object.WorldScale();
  return std::max(scale.x, scale.y) * Screen::Height() / Screen::kWorldHeight;
}

const SceneObject& OutermostRoot(const SceneObject& object) {
  const SceneObject* root = &object;
  for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
    if (above->Get<UiRoot>()) root = above.Get();
  }
  return *root;
}

Box BoundsOf(std::span<const Quad> quads) {
  // Starts from a real corner, not from zero, so the quads must not be empty.
  Box bounds{quads[0][0].position, quads[0][0].position};
  for (const Quad& quad : quads) {
    for (const Vertex& corner : quad) bounds = bounds.Union({corner.position, corner.position});
  }
  return bounds;
}

}  // namespace

float Text::PixelsPerUnit() {
  const float scale = PixelScaleOf(Object());
  const bool moved = std::abs(scale - _last_scale) > scale * 1e-3f;
  // Counts calls, one for each Draw(), and stops at kFramesToRest, which the equality test below
  // relies on.
  _frames_at_scale = moved ? 0 : std::min(_frames_at_scale + 1, kFramesToRest);
  _last_scale = scale;

  const float present = _mesh.pixels_per_unit;
  const bool at_rest = _frames_at_scale == kFramesToRest && scale > 0;
  // A new mesh for a text in motion takes the scale of the topmost UiRoot above it, which the
  // text's own scaling does not touch.
  if (present == 0) return at_rest ? scale : PixelScaleOf(OutermostRoot(Object()));
  // A mesh made at scale 1 stays for scales from about 0.83 to 1.2.
  const bool unfit = scale > present * kScaleTolerance || scale < present / kScaleTolerance;
  return at_rest && unfit ? scale : present;
}

void Text::BuildMesh(float pixels_per_unit) {
  _mesh = {.pixels_per_unit = pixels_per_unit};
  auto& atlas = Use<GlyphAtlas>();
  const auto size = static_cast<float>(_setting->size);
  for (const ShapedText::Line& line : _setting->block.lines) {
    Vec2 pen = OriginOf(line);
    for (int i = line.begin; i < line.end; ++i) {
      const ShapedText::Glyph& glyph = _shaping.shaped.Glyphs()[i];
      const Vec2 origin = pen + glyph.offset * size;
      // Moves on before the skips below, so that a space or a glyph without a picture still takes
      // up its room.
      pen.x += glyph.advance * size;
      if (!glyph.source.face) continue;
      const float em = size * glyph.scale;
      auto picture = atlas.Get(glyph.source, glyph.id, RasterSize(em * pixels_per_unit));
      if (!picture.page) continue;

      Quad quad = MakeQuad({origin + picture.area.min * em, origin + picture.area.max * em},
                           picture.uv, glyph.color.value_or(kWhite));
      if (glyph.italic) {
        // Slants about the baseline: a corner 10 units above it goes 2 to the right, one below it
        // goes left.
        for (Vertex& corner : quad) corner.position.x += (corner.position.y - pen.y) * kItalicSlant;
      }
      _mesh.quads.push_back(quad);
      // One entry for each quad, in the same order, since Draw() reads both with one index.
      _mesh.inks.push_back({std::move(picture.page), glyph.color.has_value()});
    }
  }
  // Must come before the chunks, whose bounds have to enclose the moved corners.
  ModifyMesh(_mesh.quads);
  for (std::span<const Quad> rest = _mesh.quads; !rest.empty();) {
    const size_t count = std::min(rest.size(), kQuadsPerChunk);
    _mesh.chunks.push_back(BoundsOf(rest.first(count)));
    rest = rest.subspan(count);
  }
}

void Text::SlideToCaret() {
  const Box area = Object().Area();
  // No further than the text reaches, so that it comes back when characters are deleted.
  const Vec2 excess = glm::max(_setting->block.extent - area.Extent(), 0.0f);
  _slide = glm::clamp(_slide, -excess, excess);
  const Box place = CaretAt(caret->index);
  // CaretAt() already includes the slide, so this is only what is still lacking: a caret reaching
  // to 112 in an area that ends at 100 gives -12.
  const Vec2 needed = glm::max(area.min - place.min, 0.0f) + glm::min(area.max - place.max, 0.0f);
  _slide += wrap ? Vec2(0, needed.y) : Vec2(needed.x, 0);
}

void Text::Draw(Batch& batch) {
  const auto em = static_cast<float>(Set().size);
  if (const float wanted = PixelsPerUnit(); wanted != _mesh.pixels_per_unit) BuildMesh(wanted);
  if (caret) SlideToCaret();

  Box window = caret ? Object().Area() : Object().World().Inverse().Bounds(Screen::WorldArea());
  // The quads are stored without the slide, so the window moves the opposite way.
  window = {window.min - _slide, window.max - _slide};
  for (size_t chunk = 0; chunk < _mesh.chunks.size(); ++chunk) {
    if (!window.Overlaps(_mesh.chunks[chunk])) continue;
    const size_t end = std::min((chunk + 1) * kQuadsPerChunk, _mesh.quads.size());
    for (size_t i = chunk * kQuadsPerChunk; i < end; ++i) {
      Quad quad = _mesh.quads[i];
      // With a caret, a glyph is drawn whole or not at all, depending on its centre.
      if (caret && !window.Contains((quad[0].position + quad[2].position) / 2.0f)) continue;
      // A glyph with its own colour takes only the alpha of the text's.
      const Color tint = _mesh.inks[i].own_color ? kWhite.WithAlpha(color.a) : color;
      for (Vertex& corner : quad) {
        corner.position += _slide;
        corner.color = corner.color * tint;
      }
      batch.Add(_mesh.inks[i].page, quad);
    }
  }

  if (caret && caret->shown) {
    const Box line = CaretAt(caret->index);
    const Vec2 half(kCaretWidth * em / 2, 0);
    batch.Add(nullptr, MakeQuad({line.min - half, line.max + half}, {}, color));
  }
}

}  // namespace engine
