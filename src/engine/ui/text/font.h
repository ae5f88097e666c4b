#pragma once

#include <string>

#include "engine/data/codecs.h"

namespace engine {

class Typeface;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

inline FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool Includes(FontStyle style, FontStyle part) { return (style | part) == style; }

/// One of the fonts that "settings/fonts.json" names. What it lacks comes from the font "Default"
/// and its fallbacks. As a field it is written as its name.
class Font {
 public:
  /// What draws a character.
  struct Source {
    const Typeface* face = nullptr;
    float weight = 0;  // ems added to the strokes
    bool operator==(const Source&) const = default;
  };

  Font() = default;
  /// Throws `DataError` for a name that is not listed.
  explicit Font(std::string name);
  const std::string& Name() const { return _name; }
  bool operator==(const Font&) const = default;

  bool CanDraw(char32_t character) const;
  /// Without kerning; 0 for a character that is invisible or that no font has.
  float Advance(char32_t character, float size, FontStyle style) const;
  /// Has no face when no font has the character.
  Source SourceOf(char32_t character, FontStyle style) const;

 private:
  std::string _name = "Default";
};

template <>
struct Codec<Font> : ValueCodec<Font> {
  static void Read(const Json& json, Font& value, const ReadContext& context);
  static void Write(const Font& value, Json& json);
};

}  // namespace engine
