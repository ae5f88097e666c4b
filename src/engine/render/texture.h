#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// An image to draw with. It reaches the graphics card when it is first rasterized, and leaves when
/// the last pointer to it goes.
class Texture {
 public:
  /// An ordinary picture, which `Pixels` gives back unchanged.
  static TexturePtr FromBitmap(Bitmap bitmap);
  /// A baked page with premultiplied alpha. No file is read until it is needed, and `half`, the
  /// same at half the size, stands in for as long as nothing on the page is drawn large enough to
  /// tell.
  static TexturePtr FromPage(std::filesystem::path file, std::filesystem::path half, Size size);
  /// For pixels that keep changing, such as glyphs or video: premultiplied and without mipmaps.
  static TexturePtr Changing(Size size);

  explicit Texture(Size size);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  Size Extent() const { return _size; }
  const Bitmap& Pixels() const { return _bitmap; }
  /// The pixels of a changing texture, which are sent again when it is next drawn.
  Bitmap& Edit();

  /// Whether the graphics card holds its pixels as they are, at whichever size.
  bool Sent() const { return _gpu_name != 0 && !_changed; }

  /// How many textures exist, and how many bytes of pixels they stand for.
  struct Census {
    int count = 0;
    size_t bytes = 0;
  };
  static Census Alive();

  /// For whoever made it to tell it by.
  std::string name;

 private:
  friend class Rasterizer;
  enum class Kind { Picture, Page, Changing };
  static TexturePtr Make(Kind kind, Size size);
  /// Premultiplied, largest first. Safe beside the main thread; throws `DataError`.
  std::vector<Bitmap> MipLevels(bool halved) const;

  Kind _kind = Kind::Picture;
  Size _size{0};
  Bitmap _bitmap;
  std::filesystem::path _file, _half_file;
  bool _halved = false;
  /// When a quad last needed the page in full, by the game's clock.
  double _needed_in_full = 0;
  unsigned _gpu_name = 0;
  Size _gpu_size{0};
  bool _changed = true;
};

}  // namespace engine
