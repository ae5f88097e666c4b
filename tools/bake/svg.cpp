/*
 * Parses a drawing with librsvg, restyles it and renders parts of it into images. The constructor
 * does all that is needed once: it loads the text, checks the wanted groups, sets the stylesheet
 * and finds the view box. Render() can then be called repeatedly with different boxes and sizes,
 * and each call paints straight into the pixels of a new Image.
 */
#include "svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <span>

namespace bake {
namespace {

constexpr int kMaxSidePixels = 4096;

// Takes over the error: the message is copied before the error is freed, and only its first line
// is passed on.
void ThrowIf(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message.substr(0, message.find('\n')));
}

/// Marks every declaration as important: only then does an outside style beat the drawing's own.
/// A transform is left alone, since librsvg drops an important one.
std::string Important(std::string_view css) {
  std::string result;
  bool in_value = false;
  bool in_block = false;
  for (size_t at = 0; at < css.size(); ++at) {
    if (css.substr(at).starts_with("/*")) {
      // Lands on the comment's last character, which the loop then steps past. An unclosed comment
      // ends the loop.
      at = std::min(css.find("*/", at), css.size()) + 1;
      continue;
    }
    const char letter = css[at];
    // Runs before the letter is added, so "a{fill:red}" becomes "a{fill:red !important}" even
    // without a closing semicolon.
    if (in_value && (letter == ';' || letter == '}')) result += " !important";
    if (letter == '{' || letter == '}') in_block = letter == '{';
    // A colon outside a block belongs to a selector such as "a:hover" and starts no value.
    if (letter == ':') in_value = in_block && !result.ends_with("transform");
    // A '!' ends the value early, so a declaration that is already important is not marked twice.
    if (letter == ';' || letter == '}' || letter == '!') in_value = false;
    result += letter;
  }
  return result;
}

}  // namespace

Svg::Svg(const Drawing& drawing, const std::string& css, std::vector<std::string> show)
    : _handle(nullptr, g_object_unref), _show(std::move(show)) {
  using Owned = std::unique_ptr<void, void (*)(void*)>;
  // The stream reads the drawing's text in place without copying it, which works because the
  // handle is loaded before this constructor returns.
  GInputStream* stream = g_memory_input_stream_new_from_data(
      drawing.svg.data(), static_cast<gssize>(drawing.svg.size()), nullptr);
  // Relative links in the text are resolved from this file.
  GFile* base = g_file_new_for_path(drawing.file.c_str());
  // Owned from here on, so both are released even if ThrowIf() throws.
  const std::array<Owned, 2> owned{Owned(stream, g_object_unref), Owned(base, g_object_unref)};
  GError* error = nullptr;
  _handle.reset(
      rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
  ThrowIf(error);

  std::string style = css;
  for (const std::string& id : _show) {
    if (!rsvg_handle_has_sub(_handle.get(), ("#" + id).c_str()))
      throw std::runtime_error("no group \"" + id + "\"");
    // Brings out groups that the drawing hides, once Important() has marked the rule. Matching by
    // attribute spares ids with unusual characters from being escaped.
    style += fmt::format(R"([id="{}"]{{display:inline}})", id);
  }
  if (!style.empty()) {
    style = Important(style);
    rsvg_handle_set_stylesheet(_handle.get(), reinterpret_cast<const guint8*>(style.data()),
                               style.size(), &error);
    ThrowIf(error);
  }

  gboolean has_view_box = FALSE;
  RsvgRectangle view{};
  rsvg_handle_get_intrinsic_dimensions(_handle.get(), nullptr, nullptr, nullptr, nullptr,
                                       &has_view_box, &view);
  // Without a viewBox the size in pixels stands in, with its corner at 0, 0. This fails for a size
  // that cannot be put in pixels, such as a percentage.
  if (!has_view_box &&
      !rsvg_handle_get_intrinsic_size_in_pixels(_handle.get(), &view.width, &view.height)) {
    throw std::runtime_error("has no viewBox");
  }
  _view_box = {view.x, view.y, view.width, view.height};
}

Image Svg::Render(const Box& box, int width, int height, bool mirror) const {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSidePixels) {
    throw std::runtime_error(
        fmt::format("{} x {} pixels is not within 1 to {} a side", width, height, kMaxSidePixels));
  }
  Image image(width, height);
  // Cairo draws directly into `image`, so its pixels must be four bytes each and lie row after row
  // without gaps.
  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()),
                                                             cairo_destroy);
  // Cairo applies the later call first: a point is moved by the box's corner, then scaled. For a
  // box from x 10, 50 wide, on 100 pixels, x 35 lands on pixel 50.
  cairo_scale(context.get(), width / box[2], height / box[3]);
  cairo_translate(context.get(), -box[0], -box[1]);

  // The drawing's own view box as viewport keeps one of its units equal to one unit of `box`.
  const RsvgRectangle viewport{_view_box[0], _view_box[1], _view_box[2], _view_box[3]};
  GError* error = nullptr;
  if (_show.empty()) rsvg_handle_render_document(_handle.get(), context.get(), &viewport, &error);
  ThrowIf(error);
  // Groups are painted in the order of `show`, so a later one covers an earlier one whatever their
  // order in the file.
  for (const std::string& id : _show) {
    rsvg_handle_render_layer(_handle.get(), context.get(), ("#" + id).c_str(), &viewport, &error);
    ThrowIf(error);
  }
  // Cairo must finish its drawing before the pixels are touched directly.
  cairo_surface_flush(surface.get());
  // Flipped afterwards: librsvg cannot size its layers under a mirroring transform.
  for (int y = 0; mirror && y < height; ++y)
    std::ranges::reverse(std::span(&image.At(0, y), width));
  return image;
}

}  // namespace bake
