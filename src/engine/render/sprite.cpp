/*
 * Resolves sprite names to shared sprite data through an index that is read when the service is
 * made. `Load` looks one name up; `LoadFolder` collects the names below a folder and loads each.
 * The index holds finished sprites and page textures by weak pointers, so sprites in use share one
 * texture per page, and a page is set up again when it is asked for after its last sprite has
 * gone. `FromTexture` goes past the index and wraps a texture directly.
 */
#include "engine/render/sprite.h"

#include <map>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"

namespace engine {
namespace {

Vec2 PairAt(const Json& numbers, size_t first) {
  return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

/// The baker's index. It keeps nothing alive: a page goes with the last sprite on it.
class SpriteIndex : public Service {
 public:
  // A failure is logged and goes no further. What was read before it stays in the maps, and other
  // names are simply not found.
  SpriteIndex() {
    try {
      Resources::ReadJson("", "sprites", [this](const Json& index) { Read(index); });
    } catch (const std::exception& error) {
      Log::Error(fmt::format("The sprite index can't be used: {}", error.what()));
    }
  }

  std::shared_ptr<const SpriteData> Find(const std::string& path) {
    const auto found = _sprites.find(path);
    if (found == _sprites.end()) return nullptr;
    Entry& entry = found->second;
    if (auto alive = entry.alive.lock()) return alive;

    // Works on a copy, because a texture stored in `entry.data` would live as long as the index.
    auto sprite = std::make_shared<SpriteData>(entry.data);
    Page& page = _pages[entry.page];
    sprite->texture = page.alive.lock();
    if (!sprite->texture) {
      const auto locate = [](const std::string& file) {
        return Resources::Find("", file, {""}).value_or(file);
      };
      // Runs from right to left: the sprite takes the owning pointer first, then the page gets its
      // weak one. Given straight to `page.alive`, the new texture would be gone at once.
      page.alive = sprite->texture =
          Texture::FromPage(locate(page.file), locate(page.half), page.size);
    }
    entry.alive = sprite;
    return sprite;
  }

  std::vector<std::string> PathsUnder(const std::string& prefix) const {
    std::vector<std::string> paths;
    // The map is sorted, so names with a common prefix are neighbours: the search starts at the
    // first possible one and ends at the first mismatch.
    for (auto it = _sprites.lower_bound(prefix); it != _sprites.end(); ++it) {
      if (!it->first.starts_with(prefix)) break;
      paths.push_back(it->first);
    }
    return paths;
  }

 private:
  struct Page {
    std::string file, half;
    Size size;
    std::weak_ptr<Texture> alive;
  };
  struct Entry {
    SpriteData data;
    size_t page = 0;
    std::weak_ptr<const SpriteData> alive;
  };

  void Read(const Json& index) {
    // Pages come first, since `ReadSprite` divides by the size of the page that a sprite names.
    for (const Json& page : index.at("pages")) {
      _pages.push_back({.file = page.at("file"),
                        .half = page.at("half"),
                        .size = Size(PairAt(page.at("size"), 0))});
    }
    for (const Json& sprite : index.at("sprites")) {
      Entry entry = ReadSprite(sprite);
      // `emplace` keeps the first of two sprites with the same name.
      _sprites.emplace(sprite.at("name"), std::move(entry));
    }
  }

  Entry ReadSprite(const Json& sprite) const {
    Entry entry{.page = sprite.at("page")};
    SpriteData& data = entry.data;
    data.path = sprite.at("name");
    // Without a slash `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole path
    // becomes the name.
    data.name = data.path.substr(data.path.rfind('/') + 1);
    data.size = PairAt(sprite.at("size"), 0);
    data.pivot = PairAt(sprite.at("pivot"), 0);

    const Vec2 page_size(_pages.at(entry.page).size);
    // The rect is x, y, width and height in the page's own measure. On a page of 200 by 100, 50,
    // 20, 100, 40 gives a top left of (0.25, 0.2) and a bottom right of (0.75, 0.6). The box
    // starts at the lower left, so `uv` becomes {0.25, 0.6}, {0.75, 0.2}.
    const Vec2 top_left = PairAt(sprite.at("rect"), 0) / page_size;
    const Vec2 bottom_right = top_left + PairAt(sprite.at("rect"), 2) / page_size;
    data.uv = {{top_left.x, bottom_right.y}, {bottom_right.x, top_left.y}};

    if (sprite.contains("drawn"))
      data.drawn = {PairAt(sprite["drawn"], 0), PairAt(sprite["drawn"], 2)};
    if (sprite.contains("border")) data.border = FromJson<Insets>(sprite["border"]);
    if (sprite.contains("outline")) {
      for (const Json& numbers : sprite["outline"]) {
        Polygon& path = data.outline.emplace_back();
        // A path is a flat list of x and y in turn. With an odd count the last `PairAt` throws,
        // which ends the reading of the index.
        for (size_t i = 0; i < numbers.size(); i += 2) path.push_back(PairAt(numbers, i));
      }
    }
    return entry;
  }

  std::vector<Page> _pages;
  std::map<std::string, Entry> _sprites;
};

}  // namespace

Sprite Sprite::Load(const std::string& path) { return Sprite(Use<SpriteIndex>().Find(path)); }

std::vector<Sprite> Sprite::LoadFolder(const std::string& folder) {
  std::vector<Sprite> sprites;
  for (const std::string& path : Use<SpriteIndex>().PathsUnder(folder + "/")) {
    sprites.push_back(Load(path));
  }
  return sprites;
}

Sprite Sprite::FromTexture(TexturePtr texture, std::string name) {
  if (!texture) return {};
  // Taken while `texture` still holds its pointer, which is moved into the data below.
  const Vec2 size(texture->Extent());
  return Sprite(std::make_shared<const SpriteData>(
      SpriteData{.path = name, .name = name, .size = size, .texture = std::move(texture)}));
}

const SpriteData* Sprite::operator->() const {
  if (!_data) throw std::logic_error("used an empty sprite");
  return _data.get();
}

}  // namespace engine
