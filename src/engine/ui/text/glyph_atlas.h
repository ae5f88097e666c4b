#pragma once

#include <map>
#include <tuple>

#include "engine/base/service.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

namespace engine {

/// Rasterizes glyphs on first use and packs them into shared pages. After a few pages it starts
/// afresh; an old page lives on while a text still draws from it.
class GlyphAtlas : public Service {
 public:
  static constexpr int kMaxPixelSize = 320;

  struct Picture {
    TexturePtr page;  // none for a blank
    Box area;         // ems from the pen
    Box uv;
  };

  Picture Get(const Font::Source& source, unsigned glyph, int pixel_size);

 private:
  /// The upper left corner of free room on the current page.
  Size Reserve(Size size);

  std::map<std::tuple<const Typeface*, float, unsigned, int>, Picture> _pictures;
  TexturePtr _page;
  int _page_count = 0;
  Size _pen{0};
  int _shelf_height = 0;
};

}  // namespace engine
