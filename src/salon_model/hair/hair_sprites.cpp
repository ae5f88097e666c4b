/*
 * Sorts the sprites of two folders into maps by id, which the hair pieces then look up. Strand
 * sprites are told apart by the prefix of their name and pony tails by its first letter; both go
 * through Enter, which takes the id from the end of the name.
 */
#include "salon_model/hair/hair_sprites.h"

#include <charconv>

using namespace engine;

namespace {

constexpr size_t kIdDigits = 4;

void Enter(HairSprites::ById& set, const Sprite& sprite) {
  const std::optional<int> id = HairSprites::IdOf(sprite);
  // emplace doesn't overwrite, so the first sprite with an id stays.
  if (!id || !set.emplace(*id, sprite).second) {
    Log::Error(fmt::format("The hair sprite [{}] has no id of its own", sprite->path));
  }
}

}  // namespace

HairSprites HairSprites::Load() {
  HairSprites sets;
  const std::tuple<std::string, Sprite*, ById*> styles[] = {
      {"hairSpriteStraight", &sets.hairSpriteStraightHighlights, &sets.hairSpriteStraightsById},
      {"hairSpriteSmallCurl", &sets.hairSpriteSmallCurlHighlights, &sets.hairSpriteSmallCurlsById},
      {"hairSpriteBigCurl", &sets.hairSpriteBigCurlHighlights, &sets.hairSpriteBigCurlsById},
  };
  for (const Sprite& sprite : Sprite::LoadFolder("HairSprites")) {
    for (const auto& [prefix, highlights, set] : styles) {
      // Tested before the prefix, which a highlights name also has; Enter would log it for want of
      // an id.
      if (sprite->name == prefix + "Highlights") {
        *highlights = sprite;
      } else if (sprite->name.starts_with(prefix)) {
        Enter(*set, sprite);
      }
    }
  }
  for (const Sprite& sprite : Sprite::LoadFolder("PonyTails")) {
    if (sprite->name.ends_with("Highlight")) continue;
    const char side = sprite->name.front();
    Enter(side == 'L'   ? sets.leftPonyTailsById
          : side == 'R' ? sets.rightPonyTailsById
                        : sets.centerPonyTailsById,
          sprite);
  }
  sets.bubble = Template::Load("bubble");
  return sets;
}

std::optional<int> HairSprites::IdOf(const Sprite& sprite) {
  const std::string& name = sprite->name;
  const char* end = name.data() + name.size();
  int id = 0;
  // The size is checked first, so that the pointer can't start before the text. All four
  // characters must be read: "0012" gives 12, but "12a4" stops at the letter and gives nothing.
  if (name.size() < kIdDigits || std::from_chars(end - kIdDigits, end, id).ptr != end)
    return std::nullopt;
  return id;
}
