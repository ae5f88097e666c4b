#pragma once

#include "recipe.h"

namespace bake {

/// Draws and packs the sprites and writes their pages under `out`.
/// Returns {"pages", "sprites"} as in sprites.json, with pages counted from this atlas's first.
Json BakeAtlas(const std::string& name, const std::vector<Recipe>& recipes, const fs::path& out);

}  // namespace bake
