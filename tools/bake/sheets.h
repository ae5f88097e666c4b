#pragma once

#include "recipe.h"

namespace bake {

/// The sprites that every `*.sheet.json` under the `art` folder asks for.
std::vector<Recipe> ReadSheets(const fs::path& art);

}  // namespace bake
