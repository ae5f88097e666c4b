/*
 * Expands sheet files into one recipe per sprite. Read() lays each sprite entry over the sheet's
 * own fields, Repeat() works out the bindings of its repetitions, Substitute() fills them in, and
 * ToRecipe() turns the result into a Recipe field by field. One SheetReader serves all sheets, so
 * sprites from different sheets can share a loaded drawing.
 */
#include "sheets.h"

#include <algorithm>
#include <map>

namespace bake {
namespace {

constexpr std::string_view kSheetEnding = ".sheet.json";

/// What each "{key}" or "{key.field}" stands for in one repetition of an entry.
using Bindings = std::map<std::string, Json>;

/// A text that is one placeholder becomes its value, so that numbers and lists can vary too.
Json Substitute(Json value, const Bindings& bindings) {
  // Goes into lists and objects, but changes only their values; the keys of an object stay as
  // written.
  if (value.is_structured()) {
    for (Json& element : value) element = Substitute(element, bindings);
  }
  if (!value.is_string()) return value;
  std::string text = value;
  for (const auto& [placeholder, bound] : bindings) {
    // With {n} bound to 3, the text "{n}" becomes the number 3, while "hat{n}" becomes the text
    // "hat3".
    if (text == placeholder) return bound;
    const std::string word = bound.is_string() ? bound.get<std::string>() : bound.dump();
    // Steps over the inserted word, so a value that contains its own placeholder is not replaced
    // again without end.
    for (size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += word.size()) {
      text.replace(at, placeholder.size(), word);
    }
  }
  return text;
}

// Multiplies the repetitions by each list in turn: two repetitions and a list of three give six.
// An empty list leaves none, and so no sprites, while an `each` without keys changes nothing.
std::vector<Bindings> Repeat(std::vector<Bindings> repetitions, const Json& each,
                             const fs::path& folder) {
  for (const auto& [key, given] : each.items()) {
    std::vector<Bindings> longer;
    for (const Bindings& bindings : repetitions) {
      // The list may use what is bound so far, so one key can range over a field of another, as in
      // "{hat.colours}". If a text remains, it names a JSON file beside the sheet.
      Json list = Substitute(given, bindings);
      if (list.is_string()) list = ReadJson(folder / list.get<std::string>());
      if (!list.is_array()) throw std::runtime_error("each: \"" + key + "\" is not a list");
      for (const Json& value : list) {
        Bindings& next = longer.emplace_back(bindings);
        next["{" + key + "}"] = value;
        // An object's fields are bound one level deep, each as "{key.field}", next to the object
        // itself.
        if (!value.is_object()) continue;
        for (const auto& field : value.items())
          next["{" + key + "." + field.key() + "}"] = field.value();
      }
    }
    repetitions = std::move(longer);
  }
  return repetitions;
}

std::vector<std::string> Texts(const Json& value) {
  return value.is_string() ? std::vector{value.get<std::string>()}
                           : value.get<std::vector<std::string>>();
}

class SheetReader {
 public:
  explicit SheetReader(fs::path art) : _art(std::move(art)) {}

  void Read(const fs::path& file, Json sheet, std::vector<Recipe>& recipes) {
    const Json sprites = sheet.at("sprites");
    // Starts from a single empty binding, so that a sheet without `each` yields every sprite once.
    const auto repetitions =
        Repeat({Bindings{}}, sheet.value("each", Json::object()), file.parent_path());
    // What is left of the sheet serves as defaults for its sprites. These two keys have to go,
    // since Apply() refuses keys it does not know.
    sheet.erase("sprites");
    sheet.erase("each");
    if (!sheet.contains("atlas")) {
      const std::string path = file.lexically_relative(_art).string();
      // The sheet "ui/icons.sheet.json" gets the atlas "ui/icons".
      sheet["atlas"] = path.substr(0, path.size() - kSheetEnding.size());
    }
    for (const Json& sprite : sprites) {
      Json entry = sheet;
      // Replaces whole fields: a sprite's own `box` or `show` takes the place of the sheet's and
      // is not merged with it.
      entry.update(sprite);
      entry.erase("each");
      for (const Bindings& bindings :
           Repeat(repetitions, sprite.value("each", Json::object()), file.parent_path())) {
        recipes.push_back(ToRecipe(Substitute(entry, bindings), file));
      }
    }
  }

 private:
  Recipe ToRecipe(const Json& entry, const fs::path& sheet) {
    Recipe recipe;
    // Set before the fields are applied, because Apply() looks for the drawing beside the sheet.
    recipe.source = sheet;
    recipe.name = entry.at("name");
    for (const auto& field : entry.items()) {
      // A null lets a sprite drop a default of its sheet, such as a border.
      if (field.value().is_null()) continue;
      About(recipe.name + ": " + field.key(), [&] { Apply(field.key(), field.value(), recipe); });
    }
    if (!recipe.drawing) throw std::runtime_error(recipe.name + ": has no svg");
    // Added after the loop, so that the sprite's own css follows every palette and wins where both
    // set the same property with equal weight.
    recipe.css += entry.value("css", "");
    return recipe;
  }

  void Apply(const std::string& key, const Json& value, Recipe& recipe) {
    if (key == "svg") {
      recipe.drawing = CachedDrawing(recipe.source.parent_path() / value.get<std::string>());
    } else if (key == "atlas") {
      recipe.atlas = value;
      if (recipe.atlas.find("..") != std::string::npos)
        throw std::runtime_error("may not hold \"..\"");
    } else if (key == "show") {
      recipe.show = Texts(value);
    } else if (key == "palette") {
      for (const std::string& name : Texts(value))
        recipe.css += ReadFile(_art / "palettes" / (name + ".css"));
    } else if (key == "box") {
      recipe.box = value.get<Box>();
    } else if (key == "pivot") {
      recipe.pivot = value.get<Pair>();
    } else if (key == "border") {
      recipe.border = value.get<std::array<double, 4>>();
    } else if (key == "scale") {
      recipe.scale = value;
    } else if (key == "density") {
      recipe.density = value;
    } else if (key == "trim") {
      recipe.trim = value;
    } else if (key == "mirror") {
      recipe.mirror = value;
    } else if (key == "outline") {
      recipe.outline = value;
    } else if (key != "name" && key != "css") {
      // A misspelt key stops the bake instead of being ignored. A new field needs a branch above,
      // and a place in Recipe::Fingerprint() if it alters the picture.
      throw std::runtime_error("unknown key");
    }
  }

  std::shared_ptr<const Drawing> CachedDrawing(const fs::path& file) {
    auto& drawing = _drawings[file];
    // If loading throws, the entry stays null and the next request tries again.
    if (!drawing) drawing = LoadDrawing(file.lexically_normal());
    return drawing;
  }

  fs::path _art;
  std::map<fs::path, std::shared_ptr<const Drawing>> _drawings;
};

}  // namespace

std::vector<Recipe> ReadSheets(const fs::path& art) {
  SheetReader reader(art);
  std::vector<Recipe> recipes;
  for (const fs::path& file : FilesUnder(art)) {
    if (!file.string().ends_with(kSheetEnding)) continue;
    const Json sheet = ReadJson(file);
    About(file.string(), [&] { reader.Read(file, sheet, recipes); });
  }
  return recipes;
}

}  // namespace bake
