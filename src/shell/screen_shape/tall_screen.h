#pragma once

#include "engine/scene/scene_object.h"

// Corrections for tall ("thin") and very tall portrait screens, made once, at creation, on top of
// what the content laid out.

class TallScreenPositioner : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Vec2 positionThin{0}, positionVaryThin{0};

 private:
  void OnCreate() override;
};

/// Grows the rectangle or, when the object has one, its layout element, which never shrinks.
class TallScreenRectStretcher : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Vec2 stretchSizeThin{0}, stretchSizeVaryThin{0};
  /// The element's minimum size in place of its preferred one.
  bool changeMin = false;

 private:
  void OnCreate() override;
};

class TallScreenScaler : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  float scaleThin = 0.94f, scaleVaryThin = 0.84f;
  /// Also moves towards the anchor by the same factor.
  bool changeAnchoredPosition = true;

 private:
  void OnCreate() override;
};
