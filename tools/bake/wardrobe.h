#pragma once

#include "catalogue.h"

namespace bake {

/// The worn pictures and the thumbnail of every accessory, composed from the pieces in `folder`.
std::vector<Recipe> WardrobeRecipes(const Catalogue& catalogue, const fs::path& folder);

}  // namespace bake
