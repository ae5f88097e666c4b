#pragma once

#include <string>

#include "engine/ui/text/text.h"

/// Puts a text into the order in which a left-to-right renderer must draw it. Rich-text tags that
/// are written "~<b>~" survive this. Letters are not joined, so it won't do for Arabic.
namespace KivoCore::RTLUtils {

struct RTLData {
  void Describe(engine::Fields& fields);

  /// Wraps before reordering; a right-to-left text that the renderer wraps reads from the bottom.
  bool lines = true;
  /// Without `lines`: line breaks become blanks.
  bool removeLines = false;
  /// Turns a left or right alignment to the text's direction.
  bool align = false;
  /// The first wins.
  bool forceRTL = false, forceLTR = false;
  /// The width to wrap at. -1 is the target's, -2 a unit less, and so on.
  int fixedLineSize = -1;
  /// Above 0, measures with it in place of the target's.
  float fixedFontSize = -1;
};

enum class CharType { Undecided, LTR, RTL };

/// Without a target nothing is wrapped or aligned.
std::string GetRTLText(std::string_view text, const RTLData& data = {},
                       const engine::Ref<engine::Text>& target = {});
void SetRTLText(std::string_view text, const RTLData& data, engine::Text& target);

void FixAlignment(engine::Text& target, bool ltr);
inline void Aligned(bool ltr, engine::Text& target) { FixAlignment(target, ltr); }

CharType GetCharType(char32_t character);
/// Whether the text runs left to right: its first letter decides.
bool Anchor(std::u32string_view text);
bool IsBrackets(char32_t character);
/// Breaks at blanks only. The sizes are as in `RTLData`.
std::u32string MakeLines(std::u32string_view text, const engine::Text& target, int lineSize,
                         float fontSize);

}  // namespace KivoCore::RTLUtils
