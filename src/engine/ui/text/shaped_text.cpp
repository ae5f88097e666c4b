#include "engine/ui/text/shaped_text.h"

#include <algorithm>

#include "engine/ui/text/line_breaks.h"
#include "engine/ui/text/typeface.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

/// A rectangle that was sized to a text must hold it in spite of rounding.
constexpr float kSlack = 0.002f;  // ems

/// The face of each character. A mark stays with its base where it can, or it could not be placed.
std::vector<Font::Source> ChooseSources(const StyledText& text, const Font& font) {
  std::vector<Font::Source> sources(text.characters.size());
  for (size_t i = 0; i < sources.size(); ++i) {
    const char32_t character = text.characters[i];
    if (Utf8::IsInvisible(character)) continue;
    const bool joins = i > 0 && Utf8::IsMark(character) && sources[i - 1].face &&
                       sources[i - 1].face->Has(character);
    sources[i] = joins ? sources[i - 1] : font.SourceOf(character, text.looks[i].style);
  }
  return sources;
}

/// The end of the characters from `begin` on that share a face, a look and a script.
size_t EndOfRun(const StyledText& text, const std::vector<Font::Source>& sources, size_t begin) {
  unsigned run_script = 0;
  size_t end = begin;
  for (; end < sources.size(); ++end) {
    if (sources[end] != sources[begin] || text.looks[end] != text.looks[begin]) break;
    const unsigned script = Typeface::ScriptOf(text.characters[end]);
    if (script && run_script && script != run_script) break;
    if (script) run_script = script;
  }
  return end;
}

}  // namespace

ShapedText::ShapedText(const StyledText& text, const Font& font, float size)
    : _character_count(static_cast<int>(text.characters.size())) {
  const std::u32string_view characters = text.characters;
  const std::vector<Font::Source> sources = ChooseSources(text, font);
  const std::vector<bool> breaks = FindLineBreaks(characters);

  for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
    const Font::Source& source = sources[begin];
    const TextLook& look = text.looks[begin];
    const float scale = look.size.value_or(size) / size;
    end = source.face ? EndOfRun(text, sources, begin) : begin + 1;
    const auto run = source.face ? source.face->Shape(characters.substr(begin, end - begin))
                                 : std::vector<Typeface::Shaped>(1);
    for (const Typeface::Shaped& shaped : run) {
      const int index = static_cast<int>(begin) + shaped.index;
      const bool opens_cluster = _glyphs.empty() || _glyphs.back().index != index;
      // A thickened letter takes more room. Its marks are placed from where it used to end.
      const float growth = shaped.advance > 0 ? source.weight : 0;
      const Vec2 nudge(shaped.advance > 0 ? growth / 2 : -source.weight / 2, 0);
      _glyphs.push_back({
          .source = source,
          .id = shaped.glyph,
          .index = index,
          .scale = scale,
          .advance = (shaped.advance + growth) * scale,
          .offset = (shaped.offset + nudge) * scale,
          .color = look.color,
          .italic = Includes(look.style, FontStyle::Italic),
          .space = characters[index] == ' ' || !source.face,
          .ends_line = characters[index] == '\n',
          .may_begin_line = opens_cluster && breaks[index],
      });
    }
  }
}

int ShapedText::EndOfLine(int begin, float max_ems, bool& cut_word) const {
  int last_word = begin, last_cluster = begin;
  float pen = 0;
  int i = begin;
  for (; i < std::ssize(_glyphs) && !_glyphs[i].ends_line; ++i) {
    const Glyph& glyph = _glyphs[i];
    if (glyph.may_begin_line) last_word = i;
    if (i > begin && glyph.index != _glyphs[i - 1].index) last_cluster = i;
    pen += glyph.advance;
    if (glyph.space || pen <= max_ems + kSlack) continue;
    if (last_word > begin) return last_word;
    cut_word = true;
    if (last_cluster > begin) return last_cluster;
  }
  return i;
}

ShapedText::Block ShapedText::Break(float size, float max_width, float line_spacing) const {
  Block block;
  for (int begin = 0; begin <= std::ssize(_glyphs);) {
    Line line{.begin = begin, .end = EndOfLine(begin, max_width / size, block.cut_word)};
    float pen = 0;
    for (int i = line.begin; i < line.end; ++i) {
      pen += _glyphs[i].advance * size;
      if (!_glyphs[i].space) line.width = pen;
      line.size = std::max(line.size, _glyphs[i].scale * size);
    }
    if (line.begin == line.end) line.size = size;
    line.baseline = kAscent * line.size;
    if (!block.lines.empty()) {
      const Line& above = block.lines.back();
      line.baseline = above.baseline + (kDescent * above.size + line.baseline) * line_spacing;
    }
    block.extent = {std::max(block.extent.x, line.width), line.baseline + kDescent * line.size};
    block.lines.push_back(line);
    const bool wrapped = line.end < std::ssize(_glyphs) && !_glyphs[line.end].ends_line;
    begin = wrapped ? line.end : line.end + 1;
  }
  return block;
}

}  // namespace engine
