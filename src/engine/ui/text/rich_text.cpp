#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr size_t kLongestTag = 24;  // characters
constexpr int kLargestSize = 1000;  // units

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "000"},     {"white", "FFF"},     {"grey", "808080"},
    {"red", "F00"},       {"green", "008000"},  {"blue", "00F"},
    {"yellow", "FFFF00"}, {"orange", "FFA500"}, {"purple", "800080"},
};

std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, hex] : kColorNames) {
    if (EqualIgnoringCase(name, value)) return Color::FromHex(hex);
  }
  return Color::FromHex(value);
}

std::optional<float> ReadSize(std::string_view value) {
  int size = 0;
  const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
  if (end != value.end() || size <= 0 || size > kLargestSize) return std::nullopt;
  return size;
}

/// Each kind of tag nests on its own, so tags that overlap do no harm.
class OpenTags {
 public:
  /// Takes what stands between the angle brackets, and tells whether it was a tag.
  bool Apply(std::string_view tag) {
    if (tag == "b") return Open(_bold, std::optional(true));
    if (tag == "i") return Open(_italic, std::optional(true));
    if (tag.starts_with("color=")) return Open(_colors, ReadColor(ValueOf(tag)));
    if (tag.starts_with("size=")) return Open(_sizes, ReadSize(ValueOf(tag)));
    if (tag == "/b") return Close(_bold);
    if (tag == "/i") return Close(_italic);
    if (tag == "/color") return Close(_colors);
    return tag == "/size" && Close(_sizes);
  }

  TextLook Look(FontStyle style) const {
    TextLook look{.style = style};
    if (!_bold.empty()) look.style = look.style | FontStyle::Bold;
    if (!_italic.empty()) look.style = look.style | FontStyle::Italic;
    if (!_colors.empty()) look.color = _colors.back();
    if (!_sizes.empty()) look.size = _sizes.back();
    return look;
  }

 private:
  static std::string_view ValueOf(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    const bool quoted = value.size() > 1 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
  }
  template <class T>
  static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  std::vector<bool> _bold, _italic;
  std::vector<Color> _colors;
  std::vector<float> _sizes;
};

}  // namespace

StyledText ReadStyledText(std::string_view text, FontStyle style, bool tags) {
  const std::u32string source = Utf8::Decode(text);
  StyledText styled;
  OpenTags open;
  for (size_t i = 0; i < source.size(); ++i) {
    if (tags && source[i] == '<') {
      const auto rest = std::u32string_view(source).substr(i + 1, kLongestTag);
      const size_t length = rest.find('>');
      if (length != rest.npos && open.Apply(Utf8::Encode(rest.substr(0, length)))) {
        i += length + 1;
        continue;
      }
    }
    styled.characters += source[i];
    styled.looks.push_back(open.Look(style));
  }
  return styled;
}

}  // namespace engine
