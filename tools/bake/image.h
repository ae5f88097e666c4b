#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// Premultiplied 0xAARRGGBB pixels, top row first.
struct Image {
  Image() = default;
  Image(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t Alpha(int x, int y) const { return At(x, y) >> 24; }

  /// What is drawn, with one clear pixel round it where there is room, so that filtering fades out.
  PixelRect DrawnRect() const;
  Image Cropped(const PixelRect& rect) const;
  /// The next smaller mip level.
  Image Halved() const;

  /// Copies `other` to (x, y) and repeats its edge pixels for `padding` more on every side.
  void Paste(const Image& other, int x, int y, int padding);

  /// An RGBA PNG whose colours stay premultiplied.
  std::string ToPng() const;

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

}  // namespace bake
