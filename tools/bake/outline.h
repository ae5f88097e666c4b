#pragma once

#include <array>

#include "image.h"

namespace bake {

using Path = std::vector<std::array<double, 2>>;

/// A simple polygon round each island of the picture, largest first, in pixels from its top left.
/// The polygons are a little generous, so that a thin chain can still be picked up.
std::vector<Path> TraceOutlines(const Image& image);

}  // namespace bake
