#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Channels from 0 to 1; alpha is not multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// "RGB", "RGBA", "RRGGBB" or "RRGGBBAA", with or without "#".
  static std::optional<Color> FromHex(std::string_view hex);
  /// "RRGGBBAA".
  std::string Hex() const;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Mix(const Color& from, const Color& to, float t);

}  // namespace engine
