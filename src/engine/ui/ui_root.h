#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// The top of a tree of graphics, which draw at its depth. Switched off, it hides all below it.
/// A root with no other above it covers the screen, scaled from a reference size; a nested one
/// only gives its tree a depth of its own.
class UiRoot : public Influencer {
 public:
  void Describe(Fields& fields) override;
  void Influence(DrawState& state) const override;

  /// `match` 0 keeps the reference's width, 1 its height, and values between blend the two.
  void SetReference(Vec2 size, float match);
  Vec2 Reference() const { return _reference; }

  Depth depth;

 private:
  void OnCreate() override { FitToScreen(); }
  void FitToScreen();

  Vec2 _reference{945, 2048};
  float _match = 1;
  /// In place of `match`: shows the whole reference, and more where the screen's shape differs.
  bool _showAll = false;
};

}  // namespace engine
