#pragma once

#include <string>
#include <vector>

namespace KivoCore {

/// Carries the rich-text tags of a sentence, written "~<b>~", through reordering: each is one mark
/// meanwhile, which no text can hold by itself.
class TagMarks {
 public:
  static bool IsMark(char32_t character) { return character >= kFirstMark; }

  /// What is no whole tag stays as it is, and so does a closing tag that closes nothing. With
  /// `pairs_only`, so does an opening tag that is never closed.
  std::u32string Hide(std::u32string_view text, bool pairs_only);
  /// Of each pair, the mark that now comes first becomes the opening tag.
  std::u32string Restore(std::u32string_view text) const;

 private:
  static constexpr char32_t kFirstMark = 0x110000;

  /// One for each mark, which both ends share. The closing tag may be empty.
  struct Pair {
    std::u32string opening, closing;
  };
  std::vector<Pair> _pairs;
};

}  // namespace KivoCore
