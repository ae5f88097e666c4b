#pragma once

#include <map>

#include "files.h"

namespace bake {

/// One accessory in one colourway, as the catalogue describes it.
struct Outfit {
  std::vector<std::string> parts;            ///< pieces, back to front
  std::map<std::string, std::string> slots;  ///< the piece that stands in for each open name
  std::vector<std::string> colours;          ///< what the roles a, b and c stand for
};

/// The wardrobe's kit: every top-level element of its SVG files, and its named colours.
/// content/README.md explains how pieces refer to each other and to colours.
class Pieces {
 public:
  explicit Pieces(const fs::path& folder);

  /// Plain SVG elements that draw the outfit, holding only the pieces that it needs.
  std::string Compose(const Outfit& outfit) const;

 private:
  class Composer;

  void AddPieces(std::string_view svg);

  std::map<std::string, std::string, std::less<>> _elements;
  std::map<std::string, std::array<std::string, 3>, std::less<>> _colours;  // base, shade, light
};

/// The words of `text` between the separators, leaving out empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace bake
