#pragma once

#include "engine/scene/scene_object.h"

namespace KivoCore {

/// Mirrors its object's layout group, and the children that no group places, when it is created in
/// a language that is written right to left.
class FlipLayout : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Add("gridChildAlignment", gridChildAlignment);
  }
  void Flip();

  /// A grid's alignment is mirrored too, and not only its start corner.
  bool gridChildAlignment = false;

 private:
  /// Also for what outlives scenes, and may be shown next in another language.
  void OnEnable() override;

  bool _flipped = false;
};

/// What the parent's `FlipLayout` leaves alone on this child, when no group places it.
class FlipParams : public engine::Component {
 public:
  struct FlipParam {
    void Describe(engine::Fields& fields);

    bool dontFlip = false;
    bool dontChangeAnchor = false, dontChangePivot = false, dontChangePosition = false;
    /// Its picture is mirrored too, as an arrow must be.
    bool mirror = false;
  };

  void Describe(engine::Fields& fields) override { fields.Add("param", param); }

  FlipParam param;
};

}  // namespace KivoCore
