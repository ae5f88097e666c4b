#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text/font.h"

namespace engine {

/// What the tags around a character ask for.
struct TextLook {
  FontStyle style = FontStyle::Normal;
  std::optional<Color> color;
  std::optional<float> size;
  bool operator==(const TextLook&) const = default;
};

/// A text without its tags, and the look of each character.
struct StyledText {
  std::u32string characters;
  std::vector<TextLook> looks;
};

/// With `tags`, reads <b>, <i>, <color=#RRGGBB> and <size=N> and their closing tags. Whatever is no
/// such tag stays in the text.
StyledText ReadStyledText(std::string_view text, FontStyle style, bool tags);

}  // namespace engine
