#pragma once

#include <limits>
#include <vector>

#include "engine/ui/text/rich_text.h"

namespace engine {

/// A text as a row of glyphs, which can be broken into lines at any size and width.
class ShapedText {
 public:
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();
  /// The same for every font, so that a label keeps its place in every language. In ems.
  static constexpr float kAscent = 0.97f, kDescent = 0.28f;

  struct Glyph {
    Font::Source source;  // without a face it draws nothing
    unsigned id = 0;
    /// Of the first character of its cluster, not counting tags.
    int index = 0;
    /// Its size over the text's.
    float scale = 1;
    /// In ems of the text's size.
    float advance = 0;
    Vec2 offset{0};
    std::optional<Color> color;
    bool italic = false;
    bool space = false;
    bool ends_line = false;
    bool may_begin_line = false;
  };

  struct Line {
    /// Glyphs; the last line's `end` is the number of glyphs, and a line feed belongs to no line.
    int begin = 0, end = 0;
    /// Without spaces at the end.
    float width = 0;
    /// Of its largest glyph.
    float size = 0;
    /// Down from the top of the text.
    float baseline = 0;
  };

  struct Block {
    std::vector<Line> lines;
    Vec2 extent{0};
    /// A word was wider than the limit and had to be cut.
    bool cut_word = false;
  };

  ShapedText() = default;
  /// Size tags count against `size`.
  ShapedText(const StyledText& text, const Font& font, float size);

  const std::vector<Glyph>& Glyphs() const { return _glyphs; }
  /// The character at which a glyph begins; past the last glyph, the number of characters.
  int IndexOf(int glyph) const {
    return glyph < std::ssize(_glyphs) ? _glyphs[glyph].index : _character_count;
  }
  /// There is always one line at least.
  Block Break(float size, float max_width, float line_spacing) const;

 private:
  int EndOfLine(int begin, float max_ems, bool& cut_word) const;

  std::vector<Glyph> _glyphs;
  int _character_count = 0;
};

}  // namespace engine
