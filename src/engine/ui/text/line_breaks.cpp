#include "engine/ui/text/line_breaks.h"

#include <thai/thwbrk.h>

#include <algorithm>
#include <string>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U" !),.:;?]}%"
    U"»’”…、。々〉》」』】〕〜ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ・ー！％），．：；？ๆฯ";
constexpr std::u32string_view kNeverLast = U"([{«‘“〈《「『【〔（\u00A0";
constexpr std::u32string_view kSpaces = U" \t\u200B\u3000";
/// French sets these off with a space.
constexpr std::u32string_view kSpacedPunctuation = U"!?:;»";

bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != set.npos; }
bool IsThai(char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; }
bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (Utf8::IsMark(after) || IsIn(kSpaces, after)) return false;
  if (IsIn(kSpaces, before)) return !IsIn(kSpacedPunctuation, after);
  if (before == '-') return Utf8::IsLetter(after);
  return (IsIdeographic(before) || IsIdeographic(after)) && !IsIn(kNeverFirst, after) &&
         !IsIn(kNeverLast, before);
}

/// Thai has no spaces between words, so it takes a dictionary.
void MarkThaiWords(std::u32string_view characters, std::vector<bool>& breaks) {
  auto end = characters.begin();
  while (end != characters.end()) {
    const auto begin = std::find_if(end, characters.end(), IsThai);
    end = std::find_if_not(begin, characters.end(), IsThai);
    if (begin == end) return;
    const std::wstring run(begin, end);
    std::vector<int> starts(run.size());
    starts.resize(th_brk_wc_find_breaks(nullptr, run.c_str(), starts.data(), starts.size()));
    for (const int start : starts) {
      if (start < std::ssize(run)) breaks[begin - characters.begin() + start] = true;
    }
  }
}

}  // namespace

std::vector<bool> FindLineBreaks(std::u32string_view characters) {
  std::vector<bool> breaks(characters.size());
  for (size_t i = 1; i < characters.size(); ++i) {
    breaks[i] = MayBreakBetween(characters[i - 1], characters[i]);
  }
  MarkThaiWords(characters, breaks);
  return breaks;
}

}  // namespace engine
