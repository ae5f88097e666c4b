#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "files.h"

namespace bake {

using Pair = std::array<double, 2>;
using Box = std::array<double, 4>;  ///< x, y, width, height in a drawing, y down

/// The text of an SVG, shared by the sprites that are cut from it.
struct Drawing {
  fs::path file;  ///< links in the text start from here
  std::string svg;
  size_t hash = 0;  ///< of the text and of the files that it links to
};

/// Reads an SVG, or wraps a PNG or JPEG in one.
std::shared_ptr<const Drawing> LoadDrawing(const fs::path& file);

/// All that decides how one sprite looks. content/README.md explains the fields.
struct Recipe {
  std::string name;
  std::string atlas;
  fs::path source;  ///< the sheet or catalogue, for error messages
  std::shared_ptr<const Drawing> drawing;
  std::vector<std::string> show;
  std::string css;
  std::optional<Box> box;
  std::optional<Pair> pivot;
  std::optional<std::array<double, 4>> border;
  std::optional<Pair> fit;  ///< replaces `scale`: what is drawn just fits this width and height
  Pair nudge{};  ///< a trimmed sprite gets clear margin, so that its picture is this far off centre
  double scale = 1;
  double density = 1;
  bool trim = false;
  bool mirror = false;
  bool outline = false;

  /// A text that changes whenever the baked sprite would.
  std::string Fingerprint() const;
};

}  // namespace bake
