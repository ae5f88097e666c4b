/*
 * Cuts SVG files into a kit of top-level elements and puts some of them together again as one
 * outfit. The constructor reads the colour table and stores each element's tags under its id.
 * Compose() then hands the kit to a Composer that lives for a single outfit. There Define() copies
 * a piece under an id made from its name and colours, and Linked() calls Define() again for
 * whatever that piece refers to. Text between tags is not kept.
 */
#include "pieces.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

namespace bake {
namespace {

constexpr size_t kNone = std::string_view::npos;

/// Calls `visit` with each tag of the text, from its "<" to its ">". Comments are skipped.
template <typename Visit>
void ForEachTag(std::string_view svg, const Visit& visit) {
  for (size_t start = svg.find('<'); start != kNone;) {
    const bool is_comment = svg.substr(start).starts_with("<!--");
    // The end is looked for as "-->" in a comment, so that a ">" or a whole tag inside it is
    // passed over.
    const size_t end = svg.find(is_comment ? "-->" : ">", start);
    if (end == kNone) throw std::runtime_error("a tag is not closed");
    if (!is_comment && svg[start + 1] != '?') visit(svg.substr(start, end + 1 - start));
    start = svg.find('<', end);
  }
}

/// Removes an attribute from the tag and returns its value, which is empty if there is none.
std::string TakeAttribute(std::string& tag, std::string_view name) {
  // The leading space keeps "id" from matching the end of a longer name such as "data-id". The
  // value has to stand in double quotes.
  const std::string opening = fmt::format(" {}=\"", name);
  const size_t start = tag.find(opening);
  if (start == kNone) return {};
  const size_t first = start + opening.size();
  std::string value = tag.substr(first, tag.find('"', first) - first);
  tag.erase(start, opening.size() + value.size() + 1);
  return value;
}

std::string WithAttributes(std::string tag, const std::string& attributes) {
  return tag.insert(tag.size() - (tag.ends_with("/>") ? 2 : 1), attributes);
}

}  // namespace

// Runs of separators count as one: "a..b" split at '.' gives "a" and "b", and an empty text gives
// no words.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> words;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) words.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

/// Copies each piece once for every set of colours that it is used in.
class Pieces::Composer {
 public:
  using Colours = std::vector<std::string>;

  Composer(const Pieces& pieces, const Outfit& outfit) : _pieces(pieces), _outfit(outfit) {}

  // The uses are built first, because Define() fills `_definitions` as a side effect. The parts
  // keep their order, so a later one is drawn over an earlier one.
  std::string Run() {
    std::string uses;
    for (const std::string& part : _outfit.parts)
      uses += fmt::format(R"(<use href="#{}"/>)", Define(part, _outfit.colours));
    return fmt::format("<defs>{}</defs>{}", _definitions, uses);
  }

 private:
  // A single letter is a role: 'a' is the first colour, 'b' the second. A letter without a colour
  // makes at() throw. Anything longer is already a colour's name.
  static const std::string& Named(const std::string& colour, const Colours& roles) {
    return colour.size() == 1 ? roles.at(colour[0] - 'a') : colour;
  }

  /// Takes "piece" or "piece.colour.colour", and returns the id of the copy.
  std::string Define(std::string_view reference, const Colours& outer) {
    const std::vector<std::string> words = Split(reference, '.');
    const std::string& name = words.at(0);
    Colours colours = outer;
    // Looks up roles in `outer`, not in the list being changed, so that roles can be swapped:
    // "hat.b.a" within red and blue gives blue and red. Colours that are not given stay as they
    // were, and too many make at() throw.
    for (size_t i = 1; i < words.size(); ++i) colours.at(i - 1) = Named(words[i], outer);
    if (const auto slot = _outfit.slots.find(name); slot != _outfit.slots.end()) {
      // A slot may not lead to another slot, so the call below cannot go round in circles between
      // slots.
      if (_outfit.slots.contains(Split(slot->second, '.').at(0)))
        throw std::runtime_error(name + " names a slot");
      return Define(slot->second, colours);
    }

    const auto element = _pieces._elements.find(name);
    if (element == _pieces._elements.end()) throw std::runtime_error("no piece \"" + name + "\"");
    // All the colours go into the id, even those the piece does not use: "hat" in red and blue is
    // "hat_red_blue".
    std::string id = fmt::format("{}_{}", name, fmt::join(colours, "_"));
    // The id is noted before the links are followed. A piece that leads back to itself in the same
    // colours then gets its id returned, instead of recursing without end.
    if (!_defined.insert(id).second) return id;
    // Collected apart from `_definitions`, since Linked() may add whole other pieces there before
    // this one is complete.
    std::string copy;
    ForEachTag(element->second, [&](std::string_view text) {
      std::string tag(text);
      // The first tag is the piece's own element, so the id of the copy replaces the one from the
      // file.
      if (copy.empty()) {
        TakeAttribute(tag, "id");
        tag = WithAttributes(tag, fmt::format(R"( id="{}")", id));
      }
      // Linked() has to come first: it turns `data-print` into the id of a coloured copy before
      // Painted() uses it up, and it must not see the "url(#clip1)" that Painted() writes, which
      // names no piece.
      copy += Painted(Linked(tag, colours), colours);
    });
    _definitions += copy;
    return id;
  }

  // Each link is read as a reference for Define(), so it must name a piece or a slot; an id inside
  // a piece will not do. Within red and blue, "#bow.b" becomes "#bow_blue_blue".
  std::string Linked(std::string tag, const Colours& colours) {
    for (const std::string_view opening : {"href=\"#", "url(#", "data-print=\"#"}) {
      for (size_t at = tag.find(opening); at != kNone; at = tag.find(opening, at)) {
        at += opening.size();
        const size_t length = tag.find_first_of("\")", at) - at;
        tag.replace(at, length, Define(tag.substr(at, length), colours));
      }
    }
    return tag;
  }

  /// Takes "colour", "colour-d" (its shade) or "colour-l" (its light).
  const std::string& Ink(std::string_view word, const Colours& colours) const {
    // The tone is the index into a colour's base, shade and light. Its ending is cut off before
    // Named() is asked, which knows a role by its single letter: "b-d" is the shade of the second
    // colour.
    const size_t tone = word.ends_with("-d") ? 1 : word.ends_with("-l") ? 2 : 0;
    const std::string name =
        Named(std::string(word.substr(0, word.size() - (tone ? 2 : 0))), colours);
    const auto colour = _pieces._colours.find(name);
    if (colour == _pieces._colours.end()) throw std::runtime_error("no colour \"" + name + "\"");
    return colour->second[tone];
  }

  /// Turns classes into colours, and draws a shape's shade and print inside it.
  std::string Painted(std::string tag, const Colours& colours) {
    const std::string classes = TakeAttribute(tag, "class");
    const std::string shade = TakeAttribute(tag, "data-shade");
    const std::string print = TakeAttribute(tag, "data-print");
    const auto painted = [&](const std::string& words) {
      std::string attributes;
      for (const std::string& word : Split(words, ' ')) {
        const bool is_stroke = word.starts_with("s-");
        // With red as the first colour, "a" fills with red's base and "s-a-d" strokes with its
        // shade.
        const char* attribute = is_stroke                  ? "stroke"
                                : tag.starts_with("<stop") ? "stop-color"
                                                           : "fill";
        attributes +=
            fmt::format(R"( {}="{}")", attribute, Ink(word.substr(is_stroke ? 2 : 0), colours));
      }
      return WithAttributes(tag, attributes);
    };
    if (shade.empty() && print.empty()) return painted(classes);

    std::string inside;
    if (!shade.empty())
      inside = fmt::format(R"svg(<g transform="translate(-{0} -{0})">{1}</g>)svg", shade,
                           painted(classes));
    if (!print.empty()) inside += fmt::format(R"(<use href="{}"/>)", print);
    // The shape is drawn in its shade, then once more in its own colours, moved up and left by
    // `data-shade` and clipped to the outline, which leaves a dark rim at the lower right. Without
    // a shade only the print is clipped. The "-d" joins the last class alone.
    return fmt::format(
        R"svg(<clipPath id="clip{0}">{1}</clipPath>{2}<g clip-path="url(#clip{0})">{3}</g>)svg",
        ++_clips, tag, painted(shade.empty() ? classes : classes + "-d"), inside);
  }

  const Pieces& _pieces;
  const Outfit& _outfit;
  std::set<std::string> _defined;
  std::string _definitions;
  int _clips = 0;
};

Pieces::Pieces(const fs::path& folder) {
  const fs::path colours = folder / "colours.json";
  const Json table = ReadJson(colours);
  About(colours.string(), [&] {
    for (const auto& colour : table.items()) colour.value().get_to(_colours[colour.key()]);
  });
  for (const fs::path& file : FilesUnder(folder)) {
    if (file.extension() == ".svg") About(file.string(), [&] { AddPieces(ReadFile(file)); });
  }
}

void Pieces::AddPieces(std::string_view svg) {
  int depth = 0;
  std::string* piece = nullptr;
  ForEachTag(svg, [&](std::string_view tag) {
    const bool closes = tag.starts_with("</");
    if (closes) --depth;
    if (depth == 1 && !closes) {
      std::string opening(tag);
      // Ids must be unique across all files of the folder, as they share one map. The id is taken
      // from a copy, so the stored tag still has it until Define() replaces it.
      const auto [entry, is_new] = _elements.emplace(TakeAttribute(opening, "id"), "");
      if (!is_new) throw std::runtime_error("a second piece \"" + entry->first + "\"");
      piece = &entry->second;
    }
    // In <svg><g id="hat"><path/></g></svg> the "g" starts a piece at depth 1, the path follows at
    // depth 2, and "</g>" is back at 1 and still belongs to it. "</svg>" reaches 0 and is left
    // out.
    if (depth >= 1) *piece += tag;
    if (!closes && !tag.ends_with("/>")) ++depth;
  });
  if (depth != 0) throw std::runtime_error("its tags do not pair up");
}

// A new Composer each time, so copies and clip numbers of one outfit do not leak into the next.
std::string Pieces::Compose(const Outfit& outfit) const { return Composer(*this, outfit).Run(); }

}  // namespace bake
