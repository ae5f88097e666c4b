/*
 * Loads the drawings that sprites are cut from and sums up a sprite's settings as text.
 * LoadDrawing() hashes a drawing together with the files it links to, and Fingerprint() puts that
 * hash beside the other settings, so an edit to a linked file shows up there too.
 */
#include "recipe.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <set>

namespace bake {
namespace {

std::string WrapPhoto(const fs::path& file) {
  int width = 0;
  int height = 0;
  if (!gdk_pixbuf_get_file_info(file.c_str(), &width, &height)) {
    throw std::runtime_error(file.string() + ": not a readable picture");
  }
  // One unit of the drawing is one pixel of the photo. The bare file name is enough, since links
  // start from the drawing's file, and CollectLinks() finds it there and so brings the photo's
  // bytes into the hash.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}"><image width="{0}" height="{1}" href="{2}"/></svg>)",
      width, height, file.filename().string());
}

/// Adds the files that `text` links to, and theirs in turn.
void CollectLinks(const fs::path& folder, std::string_view text, std::set<fs::path>& links) {
  constexpr size_t kLongestName = 200;
  for (const std::string_view opening : {"href=\"", "href='", "url(", "@import \""}) {
    for (size_t at = text.find(opening); at != std::string_view::npos;
         at = text.find(opening, at)) {
      at = text.find_first_not_of("\"'", at + opening.size());
      if (at == std::string_view::npos) break;
      // Stops at "#", so "kit.svg#hat" gives "kit.svg", while a link within the drawing gives an
      // empty name and is skipped. The length limit passes over long embedded data.
      const std::string_view name = text.substr(at, text.find_first_of("\"'#)", at) - at);
      if (name.empty() || name.size() > kLongestName) continue;
      const fs::path file = (folder / name).lexically_normal();
      // Only a file that is new to the set is searched, which ends the recursion when drawings
      // link to each other.
      if (fs::is_regular_file(file) && links.insert(file).second && file.extension() == ".svg") {
        CollectLinks(file.parent_path(), ReadFile(file), links);
      }
    }
  }
}

template <typename Numbers>
std::string Describe(const std::optional<Numbers>& numbers) {
  // The dash keeps a missing value apart from one that is all zeros.
  return numbers ? fmt::format("{}", *numbers) : "-";
}

}  // namespace

std::shared_ptr<const Drawing> LoadDrawing(const fs::path& file) {
  Drawing drawing{.file = file,
                  .svg = file.extension() == ".svg" ? ReadFile(file) : WrapPhoto(file)};
  std::set<fs::path> links;
  CollectLinks(file.parent_path(), drawing.svg, links);
  std::string everything = drawing.svg;
  for (const fs::path& link : links) everything += ReadFile(link);
  drawing.hash = std::hash<std::string>{}(everything);
  return std::make_shared<const Drawing>(std::move(drawing));
}

// `atlas` and `source` are left out, so a change to them alone gives the same text.
std::string Recipe::Fingerprint() const {
  return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {}\n", name, drawing->hash, show, css,
                     Describe(box), Describe(pivot), Describe(border), Describe(fit), nudge, scale,
                     density, trim, mirror, outline);
}

}  // namespace bake
