/*
 * Turns the fields of a text into glyphs and then into lines, and reads sizes, strings and caret
 * places off them. Shaped() makes new glyphs only when the string, font, size, style or tag
 * setting differs from what it kept, and then drops the lines. Set() calls it first, breaks lines
 * for the present rectangle and marks the quads as out of date. OriginOf() and direct reads of
 * _shaping.shaped need Set() to have run before them.
 */
#include "engine/ui/text/text.h"

#include <algorithm>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

const ComponentType<Text> kType;

constexpr float kRounding = 0.5f;  // units

// A cut word never fits, whatever the room, so best fit goes on shrinking. In a room of 100 units,
// 100.4 passes and 100.6 does not.
bool Fits(const ShapedText::Block& block, Vec2 room) {
  return !block.cut_word && block.extent.x <= room.x + kRounding &&
         block.extent.y <= room.y + kRounding;
}

}  // namespace

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("text", text);
  fields.Add("font", font);
  fields.Add("fontSize", fontSize);
  fields.Add("style", style);
  fields.Add("alignment", alignment);
  fields.Add("lineSpacing", lineSpacing);
  fields.Add("richText", richText);
  fields.Add("wrap", wrap);
  fields.Add("truncate", truncate);
  fields.Add("bestFit", bestFit);
  fields.Add("minSize", minSize);
}

const ShapedText& Text::Shaped() const {
  const int size = std::max(fontSize, 1);
  Shaping& kept = _shaping;
  if (std::tie(kept.size, kept.style, kept.rich, kept.font, kept.text) !=
      std::tie(size, style, richText, font, text)) {
    // Replaces the whole struct, which also empties the kept height.
    kept = {.text = text, .font = font, .size = size, .style = style, .rich = richText};
    kept.shaped = ShapedText(ReadStyledText(text, style, richText), font, size);
    kept.natural_width = kept.shaped.Break(size, ShapedText::kNoLimit, 1).extent.x;
    // Lines refer to glyphs by number, and a Frame holds neither string nor font, so the old lines
    // must go here.
    _setting.reset();
  }
  return kept.shaped;
}

const Text::Setting& Text::Set() const {
  const ShapedText& shaped = Shaped();
  int largest = _shaping.size;
  // A minSize above fontSize comes down to it, which leaves nothing to search.
  int smallest = bestFit ? std::clamp(minSize, 1, largest) : largest;
  const Frame frame{Object().Area(), alignment, lineSpacing, wrap, truncate, smallest};
  if (_setting && _setting->frame == frame) return *_setting;

  const Vec2 room = frame.area.Extent();
  const auto break_at = [&](int size) {
    return shaped.Break(size, wrap ? room.x : ShapedText::kNoLimit, lineSpacing);
  };
  // Binary search for the largest size that fits. From 16 to 48 it tries 32; if that fits, 40; if
  // that does not, 32 to 39 remain. Rounding up matters: between 16 and 17, rounding down could
  // try 16 forever. The smallest size is taken even if it does not fit.
  while (smallest < largest) {
    const int middle = (smallest + largest + 1) / 2;
    if (Fits(break_at(middle), room)) {
      smallest = middle;
    } else {
      largest = middle - 1;
    }
  }
  ShapedText::Block block = break_at(smallest);
  // Judged before lines are dropped, so a truncated text still counts as overflowing.
  const bool overflows = !Fits(block, room);
  while (truncate && block.lines.size() > 1 && block.extent.y > room.y + kRounding) {
    block.lines.pop_back();
    block.extent.y = block.lines.back().baseline + ShapedText::kDescent * block.lines.back().size;
  }
  _mesh.pixels_per_unit = 0;
  return _setting.emplace(Setting{frame, smallest, std::move(block), overflows});
}

Vec2 Text::OriginOf(const ShapedText::Line& line) const {
  const Box& area = _setting->frame.area;
  // The free room is negative when the text outgrows the area: 100 wide in 60, with a share of a
  // half, begins 20 units before the left edge.
  const Vec2 before =
      (area.Extent() - Vec2(line.width, _setting->block.extent.y)) * ShareBefore(alignment);
  return {area.min.x + before.x, area.max.y - before.y - line.baseline};
}

LayoutSizes Text::Measure(Axis axis) const {
  return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

float Text::PreferredWidth() const {
  Shaped();
  return _shaping.natural_width;
}

float Text::PreferredHeight() const {
  const ShapedText& shaped = Shaped();
  // Without wrapping the limit is the same at every width, so a resize breaks no lines again.
  const Vec2 asked(wrap ? Object().Width() : ShapedText::kNoLimit, lineSpacing);
  if (!_shaping.height || _shaping.height_for != asked) {
    _shaping.height = shaped.Break(_shaping.size, asked.x, lineSpacing).extent.y;
    _shaping.height_for = asked;
  }
  return *_shaping.height;
}

int Text::ShownFontSize() const { return Set().size; }

bool Text::Overflows() const { return Set().overflows; }

std::vector<std::string> Text::Lines() const {
  const std::u32string characters = ReadStyledText(text, style, richText).characters;
  std::vector<std::string> lines;
  for (const ShapedText::Line& line : Set().block.lines) {
    const int begin = _shaping.shaped.IndexOf(line.begin), end = _shaping.shaped.IndexOf(line.end);
    lines.push_back(Utf8::Encode(characters.substr(begin, end - begin)));
  }
  return lines;
}

Box Text::CaretAt(int index) const {
  const Setting& setting = Set();
  const ShapedText& shaped = _shaping.shaped;
  const auto& lines = setting.block.lines;
  // The last line that begins at or before the index, so the place at a wrap belongs to the lower
  // line. Searching from the second line keeps one to step back to.
  const auto& line = *std::prev(std::partition_point(
      lines.begin() + 1, lines.end(), [&](auto& l) { return shaped.IndexOf(l.begin) <= index; }));
  Vec2 pen = OriginOf(line) + _slide;
  for (int i = line.begin; i < line.end && shaped.IndexOf(i) < index; ++i) {
    pen.x += shaped.Glyphs()[i].advance * setting.size;
  }
  return {pen - Vec2(0, ShapedText::kDescent * line.size),
          pen + Vec2(0, ShapedText::kAscent * line.size)};
}

int Text::IndexAt(Vec2 point) const {
  const Setting& setting = Set();
  const ShapedText& shaped = _shaping.shaped;
  const auto& lines = setting.block.lines;
  point -= _slide;
  const auto line = std::partition_point(lines.begin(), lines.end() - 1, [&](auto& l) {
    return OriginOf(l).y - ShapedText::kDescent * l.size > point.y;
  });
  // The place after a wrapped line is the start of the next one.
  const bool wrapped = line + 1 != lines.end() && line[1].begin == line->end;
  float pen = OriginOf(*line).x;
  int glyph = line->begin;
  for (; glyph < line->end - (wrapped ? 1 : 0); ++glyph) {
    const float advance = shaped.Glyphs()[glyph].advance * setting.size;
    // Past its middle a glyph is left behind: with the pen at 100 and an advance of 20, 109 stops
    // before it and 110 goes on. Glyphs without advance never stop the search.
    if (advance > 0 && point.x < pen + advance / 2) break;
    pen += advance;
  }
  return shaped.IndexOf(glyph);
}

}  // namespace engine
