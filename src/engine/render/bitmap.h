#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

/// Pixels in memory: red, green, blue and alpha bytes, rows from the top.
struct Bitmap {
  static constexpr int kMaxSide = 4096;  // pixels

  Size size{0};
  std::vector<uint8_t> pixels;

  Bitmap() = default;
  explicit Bitmap(Size size, Color fill = kClear);

  /// PNG or JPEG. Throws `DataError` for anything else, a damaged image or one over `kMaxSide`.
  static Bitmap Decode(std::string_view bytes);

  enum class Channels { Rgb, Rgba };
  std::string EncodePng(Channels channels = Channels::Rgba) const;
  std::string EncodeJpeg(int quality = 90) const;

  Color At(int x, int y) const;
  void Premultiply();
  /// The next smaller mipmap level.
  Bitmap Halved() const;
};

}  // namespace engine
