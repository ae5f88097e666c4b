/*
 * Holds a texture's pixels, or the page files that they come from, and keeps count of the textures
 * alive. The factories set just what each kind needs; decoding and shrinking wait for `MipLevels`,
 * and the destructor gives the graphics card's copy back.
 */
#include "engine/render/texture.h"

#include "engine/data/files.h"
#include "engine/render/rasterizer.h"

namespace engine {
namespace {

/// Atlas padding covers this many; pictures of their own may shrink further.
constexpr int kPageMipLevels = 2;
constexpr int kPictureMipLevels = 4;

Texture::Census g_census;

// Four bytes a pixel, with `size_t` first so that the whole product is computed in it. 1024 by 512
// gives 2,097,152.
size_t Bytes(Size size) { return size_t{4} * size.x * size.y; }

}  // namespace

TexturePtr Texture::Make(Kind kind, Size size) {
  auto texture = std::make_shared<Texture>(size);
  texture->_kind = kind;
  return texture;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
  TexturePtr texture = Make(Kind::Picture, bitmap.size);
  texture->_bitmap = std::move(bitmap);
  return texture;
}

TexturePtr Texture::FromPage(std::filesystem::path file, std::filesystem::path half, Size size) {
  TexturePtr texture = Make(Kind::Page, size);
  texture->_file = std::move(file);
  texture->_half_file = std::move(half);
  texture->_halved = true;
  return texture;
}

TexturePtr Texture::Changing(Size size) {
  TexturePtr texture = Make(Kind::Changing, size);
  texture->_bitmap = Bitmap(size);
  return texture;
}

Texture::Texture(Size size) : _size(size) {
  // Counts by the full size, even for a page whose files have not been read.
  ++g_census.count;
  g_census.bytes += Bytes(_size);
}

Texture::~Texture() {
  --g_census.count;
  g_census.bytes -= Bytes(_size);
  if (_gpu_name != 0) Rasterizer::Release(_gpu_name);
}

Bitmap& Texture::Edit() {
  _changed = true;
  return _bitmap;
}

Texture::Census Texture::Alive() { return g_census; }

std::vector<Bitmap> Texture::MipLevels(bool halved) const {
  std::vector<Bitmap> levels;
  if (_kind == Kind::Page) {
    levels.push_back(Bitmap::Decode(Files::Read(halved ? _half_file : _file).value_or("")));
  } else {
    // Premultiplies a copy, so `_bitmap` keeps the pixels that `Pixels` hands out.
    levels.emplace_back(_bitmap).Premultiply();
  }
  const int last = _kind == Kind::Page ? kPageMipLevels : kPictureMipLevels;
  // The half file takes the place of level 0 shrunk once, so counting starts at 1. A full page
  // gives three bitmaps, a halved one two, and both end at the same smallest size.
  for (int level = halved ? 1 : 0; level < last; ++level) {
    if (levels.back().size.x < 2 || levels.back().size.y < 2) break;
    levels.push_back(levels.back().Halved());
  }
  return levels;
}

}  // namespace engine
