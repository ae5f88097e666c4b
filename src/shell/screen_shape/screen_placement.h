#pragma once

#include <array>

#include "core/utils/screen_shape.h"
#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace KivoCore {

/// Places its object by the screen's type, at the first frame.
class ScreenPlacement : public engine::Component {
 public:
  /// A screen type that it has no values for is logged, and moves nothing.
  void ApplyValuesForCurrentScreen();

  /// After every `ApplyValuesForCurrentScreen`, even one that moved nothing.
  engine::Event<> OnApplyCompleted;

 protected:
  /// Tells whether it has values for the type.
  virtual bool Apply(ScreenType type) = 0;

 private:
  void OnFirstFrame() override { ApplyValuesForCurrentScreen(); }
};

/// A scale and an anchored position for each of the six types.
class UniversalRectTransfromToScreen : public ScreenPlacement {
 public:
  void Describe(engine::Fields& fields) override;

  /// Passes over a scale of 0 or less.
  void SetScale(float scale);
  void SetAnchoredPosition(engine::Vec2 position) { Object().SetOffset(position); }

  /// For laying out by hand. Both act in the next frame.
  void Editor_SaveValuesForCurrentScreen();
  void Editor_ApplyValuesForCurrentScreen();

 private:
  struct Place {
    float scale = 0;
    engine::Vec2 position{0};
  };

  bool Apply(ScreenType type) override;

  std::array<Place, 6> _places;  // by `ScreenType`
};

/// An anchored position for each of the three types of one orientation.
class PositionToScreen : public ScreenPlacement {
 public:
  void SetPosition(engine::Vec2 position) { Object().SetOffset(position); }

 protected:
  explicit PositionToScreen(ScreenType tablet) : _tablet(tablet) {}

  /// From the tablet's to the longest screen's.
  std::array<engine::Vec2, 3> _positions{};

 private:
  bool Apply(ScreenType type) override;

  ScreenType _tablet;
};

class PositionToLandscapeScreen : public PositionToScreen {
 public:
  PositionToLandscapeScreen() : PositionToScreen(ScreenType::LandscapeTablet) {}
  void Describe(engine::Fields& fields) override;
};

class PositionToPortraitScreen : public PositionToScreen {
 public:
  PositionToPortraitScreen() : PositionToScreen(ScreenType::PortraitTablet) {}
  void Describe(engine::Fields& fields) override;
};

}  // namespace KivoCore
