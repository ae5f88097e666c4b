#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/batch.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// One of the layers that "settings/engine.json" lists from back to front; by default the first.
class SortingLayer {
 public:
  SortingLayer() = default;
  /// Throws `DataError` for a name that is not listed.
  explicit SortingLayer(std::string_view name);
  const std::string& Name() const;
  auto operator<=>(const SortingLayer&) const = default;

  static void SetNames(std::vector<std::string> names);

 private:
  int _index = 0;
};

template <>
struct Codec<SortingLayer> : ValueCodec<SortingLayer> {
  static void Read(const Json& json, SortingLayer& value, const ReadContext& context);
  static void Write(const SortingLayer& value, Json& json);
};

/// Things draw by layer, then by order, then by rank, then as the hierarchy lists them.
struct Depth {
  SortingLayer layer;
  int order = 0;
  int rank = 0;
  auto operator<=>(const Depth&) const = default;
};

/// What an object hands down to everything in and below it.
struct DrawState {
  Depth depth;
  float alpha = 1;
  std::optional<Box> clip;  // world space
  /// Applied in world space when drawing, and unknown to the pointer and to layout.
  Affine warp;
  bool visible = true;
  bool touchable = true;
};

/// A component that changes what its object and everything below it inherit for drawing.
class Influencer : public Component {
 public:
  /// Called even when switched off.
  virtual void Influence(DrawState& state) const = 0;

 protected:
  Influencer() : Component(DrawingPart::Influences) {}
};

/// A component that puts something on screen, or that a pointer can hit.
class Drawable : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("color", color); }

  /// The batch is placed in the object's space.
  virtual void Draw(Batch& batch) = 0;
  /// What it covers, in the object's space.
  virtual Box Area() const { return Object().Area(); }
  virtual bool Hit(Vec2 /*world_point*/) const { return false; }
  virtual Depth DepthWithin(const Depth& inherited) const { return inherited; }
  /// For those that show one.
  virtual Sprite ShownSprite() const { return {}; }
  virtual std::optional<std::string> ShownText() const { return std::nullopt; }

  /// It lies wholly outside the clip masks above it.
  bool Culled() const { return _culled; }

  Color color;
  /// Raised with the new `Culled`, while the frame is drawn.
  Event<bool> on_cull_changed;

 protected:
  Drawable() : Component(DrawingPart::Draws) {}

 private:
  friend class Stage;
  bool _culled = false;
};

}  // namespace engine
