#pragma once

#include "image.h"
#include "recipe.h"

using RsvgHandle = struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier): librsvg's own name

namespace bake {

/// A parsed and recoloured drawing.
class Svg {
 public:
  /// `css` wins over the drawing's own style. With `show`, only those groups are drawn, hidden or
  /// not.
  Svg(const Drawing& drawing, const std::string& css, std::vector<std::string> show);

  const Box& ViewBox() const { return _view_box; }

  /// The part of the drawing inside `box`, stretched over an image of the given size.
  Image Render(const Box& box, int width, int height, bool mirror) const;

 private:
  std::unique_ptr<RsvgHandle, void (*)(void*)> _handle;
  std::vector<std::string> _show;
  Box _view_box{};
};

}  // namespace bake
