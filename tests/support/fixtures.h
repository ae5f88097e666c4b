#pragma once

#include <string>

#include "engine/data/files.h"
#include "engine/data/resources.h"
#include "engine/render/bitmap.h"

namespace support {

/// The bytes of a file in tests/fixtures, which remake.sh there describes.
inline std::string Fixture(const std::string& name) {
  return engine::Files::Read(engine::Resources::BesideProgram().replace_filename("fixtures") / name)
      .value();
}

inline std::string Png(int width, int height, engine::Color color = {1, 0, 0, 1}) {
  return engine::Bitmap({width, height}, color).EncodePng();
}

}  // namespace support
