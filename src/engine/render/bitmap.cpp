/*
 * Converts PNG and JPEG data to rows of 8-bit RGBA pixels and back, and offers simple operations
 * on those pixels. Decoding picks the format from the leading bytes, reads the size, allocates and
 * only then reads pixels. Failures reported by either library become DataError, and the small
 * wrappers around the library structs free their memory when that is thrown.
 */
#include "engine/render/bitmap.h"

// clang-format off
#include <cstdio>  // The JPEG header needs it first.
#include <jpeglib.h>
// clang-format on
#include <fmt/core.h>
#include <png.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/data/json_fwd.h"

namespace engine {
namespace {

constexpr size_t kPixelBytes = 4;

// Checks the size claimed by the file before memory is taken for it. A side of exactly `kMaxSide`
// passes.
Bitmap Allocate(unsigned width, unsigned height) {
  if (width > Bitmap::kMaxSide || height > Bitmap::kMaxSide) {
    throw DataError(fmt::format("an image of {} x {} pixels is too large", width, height));
  }
  return Bitmap(Size(width, height));
}

struct PngImage : png_image {
  PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
  ~PngImage() { png_image_free(this); }
  void Check(int succeeded) const {
    if (!succeeded) throw DataError(fmt::format("PNG: {}", message));
  }
};

Bitmap DecodePng(std::string_view bytes) {
  PngImage png;
  png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
  // Set between the two calls: the first fills in the file's own format and size, the second
  // converts to the one given here.
  png.format = PNG_FORMAT_RGBA;
  Bitmap bitmap = Allocate(png.width, png.height);
  // A row stride of 0 means rows without padding, which is how the bitmap stores them.
  png.Check(png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr));
  return bitmap;
}

/// A JPEG codec whose errors, and warnings of damaged data, are thrown.
template <class Codec>
struct Jpeg : Codec {
  Jpeg() : Codec{} {
    // Must be in place before the codec is created, as creation can already report an error.
    this->err = jpeg_std_error(&errors);
    // The library requires that this never returns. Its default would end the process.
    errors.error_exit = [](j_common_ptr codec) {
      std::array<char, JMSG_LENGTH_MAX> message{};
      codec->err->format_message(codec, message.data());
      throw DataError(fmt::format("JPEG: {}", message.data()));
    };
    errors.emit_message = [](j_common_ptr codec, int level) {
      // Negative levels are warnings of damaged data; the others are trace messages and are
      // dropped.
      if (level < 0) codec->err->error_exit(codec);
    };
  }
  ~Jpeg() { jpeg_destroy(reinterpret_cast<j_common_ptr>(static_cast<Codec*>(this))); }
  jpeg_error_mgr errors{};
};

Bitmap DecodeJpeg(std::string_view bytes) {
  Jpeg<jpeg_decompress_struct> jpeg;
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&jpeg, TRUE);
  Bitmap bitmap = Allocate(jpeg.image_width, jpeg.image_height);
  // Reading the header sets a default here, so this must follow it, and precede the start. The
  // alpha it yields is opaque.
  jpeg.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg);
  // Each read advances `output_scanline`, which ends the loop.
  while (jpeg.output_scanline < jpeg.output_height) {
    JSAMPROW row = &bitmap.pixels[kPixelBytes * jpeg.output_scanline * bitmap.size.x];
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  return bitmap;
}

}  // namespace

Bitmap::Bitmap(Size size, Color fill) : size(size), pixels(kPixelBytes * size.x * size.y) {
  // The vector starts out zeroed, so a clear bitmap needs no filling.
  if (fill == kClear) return;
  const std::array channels{fill.r, fill.g, fill.b, fill.a};
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = std::lround(channels[i % kPixelBytes] * 255);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
  if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes);
  throw DataError("neither a PNG nor a JPEG image");
}

std::string Bitmap::EncodePng(Channels channels) const {
  std::vector<uint8_t> rgb;
  if (channels == Channels::Rgb) {
    rgb.reserve(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
      // Leaves out every fourth byte. Alpha is dropped, not blended, so half-clear pixels keep
      // their stored colour.
      if (i % kPixelBytes != 3) rgb.push_back(pixels[i]);
    }
  }
  PngImage png;
  png.width = size.x;
  png.height = size.y;
  png.format = channels == Channels::Rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound worked out from the size and format, which must be set by now. The write
  // replaces `length` with the size really used, and the string is cut to it.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(length, '\0');
  const uint8_t* source = channels == Channels::Rgb ? rgb.data() : pixels.data();
  png.Check(png_image_write_to_memory(&png, bytes.data(), &length, 0, source, 0, nullptr));
  bytes.resize(length);
  return bytes;
}

std::string Bitmap::EncodeJpeg(int quality) const {
  Jpeg<jpeg_compress_struct> jpeg;
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  jpeg.image_width = size.x;
  jpeg.image_height = size.y;
  jpeg.input_components = kPixelBytes;
  jpeg.in_color_space = JCS_EXT_RGBA;
  // The defaults depend on the input colour space and include a quality, so this stands between
  // the two.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, quality, TRUE);
  jpeg_mem_dest(&jpeg, &buffer, &length);
  jpeg_start_compress(&jpeg, TRUE);
  while (jpeg.next_scanline < jpeg.image_height) {
    // The library's signature lacks `const`, though it only reads the row.
    auto* row = const_cast<JSAMPROW>(&pixels[kPixelBytes * jpeg.next_scanline * size.x]);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  // The library allocates the buffer with malloc and may replace it as it grows. Pointer and
  // length are final only after finishing, so ownership is taken here.
  const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, &std::free);
  return {reinterpret_cast<const char*>(buffer), length};
}

Color Bitmap::At(int x, int y) const {
  // In a bitmap 10 wide, (2, 1) starts at byte 48. `x` must be below the width, or the index falls
  // in the next row; past the last byte, `at` throws.
  const size_t first = kPixelBytes * (y * size.x + x);
  const auto channel = [&](size_t i) { return static_cast<float>(pixels.at(first + i)) / 255; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::Premultiply() {
  for (size_t i = 0; i < pixels.size(); i += kPixelBytes) {
    const int alpha = pixels[i + 3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100. Must run only
    // once on a bitmap, as a second pass would darken it again.
    for (size_t c = i; c < i + 3; ++c) pixels[c] = (pixels[c] * alpha + 127) / 255;
  }
}

// Averages blocks of 2 x 2 pixels, each channel on its own, so colours should be premultiplied or
// clear pixels tint their neighbours. An odd last row or column is left out: 5 x 3 becomes 2 x 1.
Bitmap Bitmap::Halved() const {
  Bitmap half(glm::max(size / 2, Size(1)));
  const size_t stride = kPixelBytes * size.x;
  // With a side of one pixel the offset is 0, so the same pixel is read twice in place of one
  // outside.
  const size_t right = size.x > 1 ? kPixelBytes : 0, below = size.y > 1 ? stride : 0;
  uint8_t* to = half.pixels.data();
  for (int y = 0; y < half.size.y; ++y) {
    const uint8_t* from = &pixels[2 * stride * y];
    for (int x = 0; x < half.size.x; ++x, from += 2 * kPixelBytes, to += kPixelBytes) {
      for (size_t c = 0; c < kPixelBytes; ++c) {
        // Adding 2 rounds to the nearest: 10, 10, 11 and 11 give 44 / 4 = 11.
        to[c] = (from[c] + from[c + right] + from[c + below] + from[c + below + right] + 2) / 4;
      }
    }
  }
  return half;
}

}  // namespace engine
