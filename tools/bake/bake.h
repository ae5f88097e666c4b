#pragma once

#include "files.h"

namespace bake {

struct Summary {
  size_t sprites = 0;
  size_t atlases = 0;
  size_t redrawn_atlases = 0;
};

/// Brings `out` up to date with `content`. Only changed atlases are drawn, and of the files in
/// `out` only those that an earlier bake wrote are ever removed. Throws an error that names the
/// file at fault.
Summary Bake(const fs::path& content, const fs::path& out);

}  // namespace bake
