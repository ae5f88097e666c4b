/*
 * Opens one face of a font file in two libraries: HarfBuzz turns characters into placed glyphs,
 * and FreeType looks up single characters and renders glyphs to pixels. Both open the same file
 * and face index, so a glyph number from Shape() means the same glyph in Rasterize(). Shaping
 * works in ems and knows no pixel size; that is set on the FreeType face with each Rasterize().
 * The face holds that size and the loaded glyph, so calls on one Typeface must not overlap.
 */
#include "engine/ui/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>

#include "engine/data/json_fwd.h"

namespace engine {
namespace {

constexpr int kStepsPerPixel = 64;
// HarfBuzz gives positions as whole numbers; at this scale 2048 steps are half an em.
constexpr int kStepsPerEm = 4096;

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

float Ems(hb_position_t steps) { return static_cast<float>(steps) / kStepsPerEm; }

}  // namespace

struct Typeface::Handles {
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  FT_Face face = nullptr;  // goes with the library
  Owned<hb_font_t, hb_font_destroy> shaper;
};

Typeface::Typeface(const std::filesystem::path& file, int face_index)
    : _handles(std::make_unique<Handles>()) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  // Owned before the first throw, so that a bad file still releases the library.
  _handles->library.reset(library);
  if (FT_New_Face(library, file.c_str(), face_index, &_handles->face) != 0) {
    throw DataError(file.string() + " is no font");
  }
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), face_index));
  // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both local
  // owners may let go.
  _handles->shaper.reset(hb_font_create(face.get()));
  hb_font_set_scale(_handles->shaper.get(), kStepsPerEm, kStepsPerEm);
}

// Defined here because Handles is complete only in this file.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
  // Glyph 0 is the one that stands for a missing character.
  return FT_Get_Char_Index(_handles->face, character) != 0;
}

float Typeface::Advance(char32_t character) const {
  const unsigned glyph = FT_Get_Char_Index(_handles->face, character);
  return Ems(hb_font_get_glyph_h_advance(_handles->shaper.get(), glyph));
}

std::vector<Typeface::Shaped> Typeface::Shape(std::u32string_view characters) const {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const int length = static_cast<int>(characters.size());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(characters.data()), length, 0,
                      length);
  // Set before the guess, which fills in only what is unset and would turn some scripts right to
  // left.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Otherwise the guess would take the language from the process's locale.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer.get());
  // A caret could not stand inside a ligature.
  const hb_feature_t no_ligatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U};
  hb_shape(_handles->shaper.get(), buffer.get(), &no_ligatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<Shaped> shaped;
  shaped.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph number, and the cluster counts characters from the
    // start of `characters`.
    shaped.push_back({glyphs[i].codepoint, static_cast<int>(glyphs[i].cluster),
                      Ems(places[i].x_advance),
                      Vec2(Ems(places[i].x_offset), Ems(places[i].y_offset))});
  }
  return shaped;
}

Typeface::Coverage Typeface::Rasterize(unsigned glyph, int pixel_size, float weight) const {
  FT_Face face = _handles->face;
  if (FT_Set_Pixel_Sizes(face, 0, pixel_size) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  FT_GlyphSlot slot = face->glyph;
  // In 64ths of a pixel: a weight of 0.125 at 16 pixels is 2 pixels, or 128 steps. Growth below
  // one step is skipped.
  if (const auto growth = static_cast<FT_Pos>(weight * pixel_size * kStepsPerPixel)) {
    FT_Outline_Embolden(&slot->outline, growth);
    // Thickening grows the outline to the right and up, so half of it is taken back to keep the
    // glyph centred.
    FT_Outline_Translate(&slot->outline, -growth / 2, -growth / 2);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

  const FT_Bitmap& bitmap = slot->bitmap;
  Coverage coverage{Size(bitmap.width, bitmap.rows), Size(slot->bitmap_left, slot->bitmap_top), {}};
  for (int y = 0; y < coverage.size.y; ++y) {
    // Rows in the bitmap may be padded to `pitch`; the copy is packed to `width`.
    std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width, std::back_inserter(coverage.rows));
  }
  return coverage;
}

unsigned Typeface::ScriptOf(char32_t character) {
  const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ? 0 : script;
}

}  // namespace engine
