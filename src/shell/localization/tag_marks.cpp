/*
 * Swaps each tag for a single private character and back again. Hide finds the whole tags, pairs a
 * closing one with the nearest open one of its kind, and writes the pair's index as a mark;
 * Restore looks that index up. The pairs live in the object, so both calls must go to the same
 * one.
 */
#include "shell/localization/tag_marks.h"

#include <map>
#include <optional>
#include <utility>

namespace KivoCore {
namespace {

constexpr size_t kNone = std::u32string_view::npos;

struct Tag {
  /// Of its first "~".
  size_t at;
  std::u32string_view text;
  std::optional<size_t> pair;

  bool Closes() const { return text.starts_with(U"</"); }
  /// The two characters by which a closing tag finds its opening one.
  std::u32string_view Kind() const { return text.substr(Closes() ? 2 : 1, 2); }
  // A tag at 1 whose text has three characters ends at 1 + 3 + 2 = 6, the 2 being its "~" signs.
  size_t End() const { return at + text.size() + 2; }
};

std::vector<Tag> FindTags(std::u32string_view text) {
  std::vector<Tag> tags;
  for (size_t at = text.find(U"~<"); at != kNone; at = text.find(U"~<", at)) {
    const size_t end = text.find(U'~', at + 1);
    if (end == kNone) break;
    const Tag tag{at, text.substr(at + 1, end - at - 1)};
    const bool whole = tag.text.ends_with(U'>') && tag.Kind().size() == 2;
    if (whole) tags.push_back(tag);
    // The "~" that ends a broken tag may begin the next one, so the search resumes on it and not
    // after it.
    at = whole ? tag.End() : end;
  }
  return tags;
}

}  // namespace

std::u32string TagMarks::Hide(std::u32string_view text, bool pairs_only) {
  std::vector<Tag> tags = FindTags(text);
  std::map<std::u32string_view, std::vector<size_t>> open_by_kind;
  for (Tag& tag : tags) {
    std::vector<size_t>& open = open_by_kind[tag.Kind()];
    if (!tag.Closes()) {
      tag.pair = open.emplace_back(_pairs.size());
      // Copied, because the tags only view the caller's text, which may be gone when Restore runs.
      _pairs.push_back({std::u32string(tag.text)});
    } else if (!open.empty()) {
      tag.pair = open.back();
      _pairs[open.back()].closing = tag.text;
      open.pop_back();
    }
  }

  std::u32string marked;
  size_t copied = 0;
  for (const Tag& tag : tags) {
    if (!tag.pair || (pairs_only && _pairs[*tag.pair].closing.empty())) continue;
    marked += text.substr(copied, tag.at - copied);
    marked += static_cast<char32_t>(kFirstMark + *tag.pair);
    copied = tag.End();
  }
  return marked += text.substr(copied);
}

std::u32string TagMarks::Restore(std::u32string_view text) const {
  std::u32string restored;
  std::vector<bool> opened(_pairs.size());
  for (const char32_t character : text) {
    if (!IsMark(character)) {
      restored += character;
      continue;
    }
    const size_t pair = character - kFirstMark;
    // A tag that was never closed has a single mark, and so gives only its opening text.
    restored += opened[pair] ? _pairs[pair].closing : _pairs[pair].opening;
    opened[pair] = true;
  }
  return restored;
}

}  // namespace KivoCore
