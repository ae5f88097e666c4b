/*
 * Does the pixel work behind the atlas pages: finding and cutting out the drawn part, pasting with
 * repeated edges, halving, and encoding as PNG. Pixels are reached through At, which does not
 * check bounds, so callers must keep rectangles and padding inside the image.
 */
#include "image.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace bake {

PixelRect Image::DrawnRect() const {
  int left = width;
  int top = height;
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (Alpha(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  // `right` is still -1 when every pixel is clear; one pixel is returned so that a crop to it is
  // not empty.
  if (right < 0) return {0, 0, 1, 1};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  // With columns 5 to 9 drawn in a width of 20, left is 4 and the width is min(11, 20) - 4 = 7, so
  // columns 4 to 10.
  return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

Image Image::Cropped(const PixelRect& rect) const {
  Image part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) part.At(x, y) = At(rect.x + x, rect.y + y);
  }
  return part;
}

Image Image::Halved() const {
  Image half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (const int shift : {0, 8, 16, 24}) {
        const auto part = [&](int dx, int dy) {
          return At(2 * x + dx, 2 * y + dy) >> shift & 0xFF;
        };
        // Adding 2 rounds to nearest: 255, 255, 0 and 0 give 512 / 4 = 128. The largest result is
        // 255, so no channel spills into the next.
        half.At(x, y) |= (part(0, 0) + part(1, 0) + part(0, 1) + part(1, 1) + 2) / 4 << shift;
      }
    }
  }
  return half;
}

void Image::Paste(const Image& other, int x, int y, int padding) {
  for (int row = -padding; row < other.height + padding; ++row) {
    for (int column = -padding; column < other.width + padding; ++column) {
      At(x + column, y + row) =
          other.At(std::clamp(column, 0, other.width - 1), std::clamp(row, 0, other.height - 1));
    }
  }
}

std::string Image::ToPng() const {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  // A 0xAARRGGBB word lies in memory as B, G, R, A on a little-endian machine.
  png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  png.flags = PNG_IMAGE_FLAG_FAST;  // no row filters, which are most of the time to decode
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(png.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace bake
