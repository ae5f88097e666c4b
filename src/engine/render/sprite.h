#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/codecs.h"
#include "engine/render/texture.h"

namespace engine {

/// A closed path.
using Polygon = std::vector<Vec2>;

struct SpriteData {
  /// The resource name, and its last segment.
  std::string path, name;
  Vec2 size{0};  // units
  Vec2 pivot{0.5f};
  Insets border;
  /// The fraction of the sprite that holds pixels; the rest is transparent and is not drawn.
  Box drawn{Vec2(0), Vec2(1)};
  /// Where the corners of `drawn` lie in the texture, whose origin is its upper left.
  Box uv{{0, 1}, {1, 0}};
  /// Units from the pivot, largest path first. Empty unless its sheet asks for it.
  std::vector<Polygon> outline;
  TexturePtr texture;

  /// The sprite's rectangle around its pivot.
  Box Area() const { return {-pivot * size, (1.0f - pivot) * size}; }
};

/// A picture by name, or none. As a field it is written as its resource name.
class Sprite {
 public:
  Sprite() = default;
  /// Empty when there is none of that name.
  static Sprite Load(const std::string& path);
  /// Every sprite in the folder and below it.
  static std::vector<Sprite> LoadFolder(const std::string& folder);
  /// The whole texture, a unit for a pixel.
  static Sprite FromTexture(TexturePtr texture, std::string name = "");

  explicit operator bool() const { return _data != nullptr; }
  /// Throws when empty.
  const SpriteData* operator->() const;
  const std::string& Path() const { return (*this)->path; }
  bool operator==(const Sprite&) const = default;

 private:
  explicit Sprite(std::shared_ptr<const SpriteData> data) : _data(std::move(data)) {}
  std::shared_ptr<const SpriteData> _data;
};

template <>
struct Codec<Sprite> : ResourceCodec<Sprite, "sprite"> {};

}  // namespace engine
