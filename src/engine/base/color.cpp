/*
 * Converts colours to and from hex text and blends them channel by channel.
 */
#include "engine/base/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  // Up to four digits mean one per channel, more mean two. Length 5 then fails with 2 channels,
  // and length 7 by its remainder of 1.
  const size_t digits = hex.size() <= 4 ? 1 : 2;
  const size_t count = hex.size() / digits;
  if (count < 3 || count > 4 || hex.size() % digits != 0) return std::nullopt;

  // Starts at 1 so that a text without alpha is opaque.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i < count; ++i) {
    const char* first = hex.data() + i * digits;
    unsigned value = 0;
    // Parsing stops at the first character that isn't hex, so "1G" ends one short and is refused.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
      return std::nullopt;
    // Dividing by 15 equals doubling the digit: 8 / 15 is the same as 0x88 / 255.
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::Hex() const {
  // Unclamped, 1.2 would become 306 and print as three digits, "132".
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Mix(const Color& from, const Color& to, float t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

}  // namespace engine
