#pragma once

#include "pieces.h"
#include "recipe.h"

namespace bake {

constexpr int kColourways = 3;

/// What all accessories of one category have in common.
struct Kind {
  std::string category;
  std::string folder;
  std::string anchor;
  Pair origin;  ///< where the origin of its drawings sits on her, from the anchor, y up
  Box canvas;   ///< its drawings stay inside this
};

struct Accessory {
  int id = 0;
  int design = 0;  ///< counted within its character's category
  int colourway = 0;
  int character = 0;
  std::string theme;
  std::string title;
  Kind kind;
  Outfit outfit;
  Pair origin{};
  std::optional<Pair> pivot;  ///< from the anchor, y up; the middle of the picture by default
  Box thumbnail{};            ///< the touch rectangle's offset in its slot (y up), and its size

  bool IsEarring() const { return kind.category == "Earrings"; }
  bool IsTop() const { return kind.category == "Shirts"; }
  std::string Asset() const { return kind.folder + "_" + std::to_string(id); }

  /// The worn picture's resource name; `side` is "L_" or "R_" for an earring.
  std::string SpriteName(const std::string& side = "") const {
    return "Gameplay/" + theme + "_Items/" + kind.folder + "/" + side + Asset();
  }
};

/// content/model/catalogue.json, with every design spread into its colourways.
struct Catalogue {
  explicit Catalogue(const fs::path& path);

  fs::path file;
  Json json;
  std::vector<Accessory> accessories;
};

}  // namespace bake
