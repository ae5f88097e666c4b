#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_sizes.h"
#include "engine/ui/text/shaped_text.h"

namespace engine {

/// Draws UTF-8 text in its rectangle, always from left to right. Set the fields freely: it notices
/// what changed, and does nothing again for a text that stands still.
class Text : public Graphic, public LayoutSource {
 public:
  void Describe(Fields& fields) override;
  void Draw(Batch& batch) override;
  std::optional<std::string> ShownText() const override { return text; }
  LayoutSizes Measure(Axis axis) const override;

  /// At `fontSize`, without wrapping.
  float PreferredWidth() const;
  /// At `fontSize`, wrapped to the rectangle's present width.
  float PreferredHeight() const;
  /// `fontSize`, or what best fit made of it.
  int ShownFontSize() const;
  /// The lines as they are broken, without tags.
  std::vector<std::string> Lines() const;
  /// Some of it lies outside the rectangle, or a word had to be cut.
  bool Overflows() const;

  /// The upright line, in the object's space, before the character with that index.
  Box CaretAt(int index) const;
  /// The index of the caret place nearest to a point in the object's space.
  int IndexAt(Vec2 point) const;

  std::string text;
  Font font;
  int fontSize = 48;
  FontStyle style = FontStyle::Normal;
  Alignment alignment = Alignment::MiddleCenter;
  float lineSpacing = 1;
  bool richText = true;
  bool wrap = true;
  /// Leaves out the lines, after the first, that the rectangle is too low for.
  bool truncate = false;
  /// Shrinks from `fontSize` down to `minSize` until the text fits with its words whole.
  bool bestFit = false;
  int minSize = 16;

  struct Caret {
    int index = 0;
    bool shown = false;
  };
  /// For input fields: the text slides to keep the caret in the rectangle, and what lies outside is
  /// not drawn.
  std::optional<Caret> caret;

 protected:
  /// May move and tint the glyphs' corners, in the object's space, whenever they are built.
  virtual void ModifyMesh(std::span<Quad> /*quads*/) {}
  /// For when `ModifyMesh` would now do otherwise.
  void RebuildMesh() { _mesh.pixels_per_unit = 0; }

 private:
  // Three steps, each kept with what it was made from: glyphs, lines, quads.
  struct Shaping {
    std::string text;
    Font font;
    int size = 0;
    FontStyle style{};
    bool rich = false;
    ShapedText shaped;
    float natural_width = 0;
    /// The last answer of `PreferredHeight`, and the width and spacing that it was for.
    std::optional<float> height;
    Vec2 height_for{0};
  };
  struct Frame {
    Box area;
    Alignment alignment{};
    float line_spacing = 0;
    bool wrap = false, truncate = false;
    int min_size = 0;
    bool operator==(const Frame&) const = default;
  };
  struct Setting {
    Frame frame;
    int size = 0;
    ShapedText::Block block;
    bool overflows = false;
  };
  struct Mesh {
    struct Ink {
      TexturePtr page;
      bool own_color = false;
    };
    float pixels_per_unit = 0;  // 0 while there is none
    std::vector<Quad> quads;
    std::vector<Ink> inks;
    /// Of every so many quads, so that those off the screen are passed over together.
    std::vector<Box> chunks;
  };

  const ShapedText& Shaped() const;
  const Setting& Set() const;
  /// Where a line's baseline begins.
  Vec2 OriginOf(const ShapedText::Line& line) const;
  float PixelsPerUnit();
  void BuildMesh(float pixels_per_unit);
  void SlideToCaret();

  mutable Shaping _shaping;
  mutable std::optional<Setting> _setting;
  mutable Mesh _mesh;
  Vec2 _slide{0};
  float _last_scale = 0;
  int _frames_at_scale = 0;
};

}  // namespace engine
