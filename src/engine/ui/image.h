#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Shows a sprite, or without one its plain colour. A sprite with a border is drawn sliced.
/// An image that content gives a sprite but no size takes the sprite's.
class Image : public Graphic {
 public:
  enum class Fit { Stretch, Contain, Cover };
  /// The edge from which `fill` counts.
  enum class Edge { Left, Bottom, Right, Top };

  void Describe(Fields& fields) override;
  void OnFieldsRead() override;
  void Draw(Batch& batch) override;
  Sprite ShownSprite() const override { return sprite; }

  /// Gives the rectangle the sprite's size; anchors that lie apart are joined.
  void SizeToSprite();

  Sprite sprite;
  Fit fit = Fit::Stretch;
  /// The fraction that is drawn.
  float fill = 1;
  Edge fillFrom = Edge::Left;
  float borderScale = 1;

 private:
  void DrawSliced(Batch& batch) const;
};

/// Shows a whole texture, and nothing without one.
class RawImage : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Draw(Batch& batch) override;

  TexturePtr texture;
  Image::Fit fit = Image::Fit::Stretch;
};

}  // namespace engine
