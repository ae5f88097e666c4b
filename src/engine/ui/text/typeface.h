#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// One face of a font file. Lengths are in ems unless they are said to be pixels.
class Typeface {
 public:
  struct Shaped {
    unsigned glyph;
    /// Of the first character of the cluster that it belongs to.
    int index;
    float advance;
    Vec2 offset;
  };
  struct Coverage {
    Size size{0};
    /// Pixels from the pen to the upper left corner, y up.
    Size corner{0};
    std::vector<uint8_t> rows;
  };

  /// Throws `DataError` for a file that is no font.
  Typeface(const std::filesystem::path& file, int face_index);
  ~Typeface();

  bool Has(char32_t character) const;
  float Advance(char32_t character) const;
  /// The glyphs of characters of one script, kerned and with their marks placed. The characters
  /// stand as they are drawn, from left to right.
  std::vector<Shaped> Shape(std::u32string_view characters) const;
  /// `weight` thickens the strokes.
  Coverage Rasterize(unsigned glyph, int pixel_size, float weight) const;

  /// Tells writing systems apart; 0 for digits, punctuation and others that all of them share.
  static unsigned ScriptOf(char32_t character);

 private:
  struct Handles;
  std::unique_ptr<Handles> _handles;
};

}  // namespace engine
