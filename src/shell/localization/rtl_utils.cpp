#include "shell/localization/rtl_utils.h"

#include <algorithm>

#include "engine/ui/text/utf8.h"
#include "shell/localization/localization_manager.h"
#include "shell/localization/tag_marks.h"

namespace KivoCore::RTLUtils {

using namespace engine;

namespace {

/// Each beside its mirror image.
constexpr std::u32string_view kBrackets = U"()[]{}<>";
constexpr std::u32string_view kNumberLike = U"0123456789²³¹˚⁰⁴⁵⁶⁷⁸⁹₀₁₂₃₄₅₆₇₈₉";
constexpr char32_t kWordJoiner = 0x2060;

/// The character handled last was not laid out right to left. It carries over from one text to the
/// next, where it settles leading punctuation.
bool currentLetterLtr = false;

/// Walks each line in its text's direction, and holds the runs of the other direction back to
/// write them reversed.
class Reordering {
 public:
  /// With `mod`, tag marks count as left to right.
  Reordering(bool ltrAnchor, bool mod) : _ltrAnchor(ltrAnchor), _mod(mod) {}

  std::u32string Of(std::u32string_view text) && {
    for (size_t start = 0;; _result += U'\n') {
      const size_t end = text.find(U'\n', start);
      WorkOnLine(text.substr(start, end - start));
      if (end == std::u32string_view::npos) return std::move(_result);
      start = end + 1;
    }
  }

 private:
  CharType Direction(char32_t c) const {
    if (IsBrackets(c)) return _ltrAnchor ? CharType::LTR : CharType::RTL;
    const bool ltr = TagMarks::IsMark(c) ? _mod : kNumberLike.find(c) != kNumberLike.npos;
    return ltr ? CharType::LTR : GetCharType(c);
  }

  /// A neutral character belongs to a run of the other direction only when that run goes on
  /// beyond it.
  bool IsRTL(ptrdiff_t index, std::u32string_view line, int step) const {
    for (; index >= 0 && index < std::ssize(line); index += step) {
      const CharType direction = Direction(line[index]);
      if (direction != CharType::Undecided) return direction == CharType::RTL;
      if (index == std::ssize(line) - 1 || currentLetterLtr == _ltrAnchor) return !_ltrAnchor;
    }
    return currentLetterLtr;
  }

  void WorkOnLine(std::u32string_view line) {
    const int step = _ltrAnchor ? 1 : -1;
    // Once a neutral character is held back so are those that follow it, with no new search.
    bool holding_neutrals = false;
    for (ptrdiff_t i = _ltrAnchor ? 0 : std::ssize(line) - 1; i >= 0 && i < std::ssize(line);
         i += step) {
      const bool neutral = Direction(line[i]) == CharType::Undecided;
      const bool hold_back = (neutral && holding_neutrals) || IsRTL(i, line, step) == _ltrAnchor;
      holding_neutrals = neutral && hold_back;
      WorkOnLetter(hold_back, line[i]);
    }
    WriteHeld();
  }

  void WorkOnLetter(bool hold_back, char32_t c) {
    currentLetterLtr = hold_back != _ltrAnchor;
    if (!hold_back) WriteHeld();
    (hold_back ? _reverseLetters : _result) += ReverseBrackets(c);
  }

  void WriteHeld() {
    _result.append(_reverseLetters.rbegin(), _reverseLetters.rend());
    _reverseLetters.clear();
  }

  char32_t ReverseBrackets(char32_t c) const {
    return !_ltrAnchor && IsBrackets(c) ? kBrackets[kBrackets.find(c) ^ 1] : c;
  }

  bool _ltrAnchor, _mod;
  std::u32string _result, _reverseLetters;
};

std::u32string LaidOut(std::u32string text, const RTLData& data, Text& target, bool ltr) {
  if (data.align) FixAlignment(target, ltr);
  if (data.lines) {
    if (target.bestFit && !LocalizationManager::IsRightToLeft()) return text;
    return MakeLines(text, target, data.fixedLineSize, data.fixedFontSize);
  }
  if (data.removeLines) std::ranges::replace(text, U'\n', U' ');
  return text;
}

/// Keeps the renderer from reading a malformed tag mark as a tag.
std::u32string WithStrayMarksPlain(std::u32string_view text) {
  std::u32string plain;
  for (const char32_t character : text) {
    plain += character;
    if (plain.ends_with(U"~<")) plain += kWordJoiner;
  }
  return plain;
}

}  // namespace

void RTLData::Describe(Fields& fields) {
  fields.Add("lines", lines);
  fields.Add("removeLines", removeLines);
  fields.Add("align", align);
  fields.Add("forceRTL", forceRTL);
  fields.Add("forceLTR", forceLTR);
  fields.Add("fixedLineSize", fixedLineSize);
  fields.Add("fixedFontSize", fixedFontSize);
}

std::string GetRTLText(std::string_view text, const RTLData& data, const Ref<Text>& target) {
  if (text.empty()) return "";
  std::u32string characters = Utf8::Decode(text);
  const bool ltr = !data.forceRTL && (data.forceLTR || Anchor(characters));

  TagMarks tags;
  characters = tags.Hide(characters, !ltr);
  if (target) characters = LaidOut(std::move(characters), data, *target, ltr);
  characters = Reordering(ltr, text.front() == '~' && text.back() == '~').Of(characters);
  if (target && target->richText) characters = WithStrayMarksPlain(characters);
  return Utf8::Encode(tags.Restore(characters));
}

void SetRTLText(std::string_view text, const RTLData& data, Text& target) {
  target.text = GetRTLText(text, data, target);
}

void FixAlignment(Text& target, bool ltr) {
  const float wrong_side = ltr ? 1 : 0;
  if (ShareBefore(target.alignment).x == wrong_side) target.alignment = Mirrored(target.alignment);
}

CharType GetCharType(char32_t c) {
  if ((c >= 0x0590 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
      (c >= 0xFE70 && c <= 0xFEFF)) {
    return CharType::RTL;
  }
  return !TagMarks::IsMark(c) && Utf8::IsLetter(c) ? CharType::LTR : CharType::Undecided;
}

bool Anchor(std::u32string_view text) {
  const auto letter =
      std::ranges::find_if(text, [](char32_t c) { return GetCharType(c) != CharType::Undecided; });
  return letter == text.end() || GetCharType(*letter) == CharType::LTR;
}

bool IsBrackets(char32_t character) { return kBrackets.find(character) != kBrackets.npos; }

std::u32string MakeLines(std::u32string_view text, const Text& target, int lineSize,
                         float fontSize) {
  const auto fixed = static_cast<float>(lineSize);
  const float limit = lineSize >= 0 ? fixed : target.Object().Width() + fixed + 1;
  // A rectangle that has not been laid out yet may have less than no width.
  if (limit <= 0) return std::u32string(text);
  const float size = fontSize > 0 ? std::trunc(fontSize) : static_cast<float>(target.fontSize);

  std::u32string result;
  float width = 0;
  while (!text.empty()) {
    const std::u32string_view word = text.substr(0, std::min(text.find(U' '), text.size()) + 1);
    text.remove_prefix(word.size());
    float width_before = width;
    for (const char32_t character : word) {
      if (character == U'\n') {
        if (width > limit && !result.empty()) result += U'\n';
        width = width_before = 0;
      } else if (!TagMarks::IsMark(character)) {
        width += target.font.Advance(character, size, target.style);
      }
    }
    if (width > limit) {
      if (!result.empty()) result += U'\n';
      width -= width_before;
    }
    result += word;
  }
  return result;
}

}  // namespace KivoCore::RTLUtils
