#pragma once

#include <optional>

#include "engine/scene/bound_event.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Moves its content within a viewport by drag, inertia and wheel. A graphic on its own object is
/// made touchable. Switching it off ends a drag and stops it where it is.
class ScrollView : public Component, public DragListener, public WheelListener {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  void Describe(Fields& fields) override;
  void OnFieldsRead() override;
  void OnPotentialDrag(const PointerEvent&) override { velocity = Vec2(0); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _drag.reset(); }
  void OnWheel(const PointerEvent& event) override;

  SceneObject& Viewport() const { return viewport ? *viewport : Object(); }

  /// 0 shows the content's left or lower end and 1 the other; beyond them while it is stretched.
  /// It is 0 along an axis on which the content is no larger than the viewport.
  Vec2 NormalizedPosition() const;
  /// These stop the movement along the axes that they change.
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float position) { SetPositionAlong(0, position); }
  void SetVerticalPosition(float position) { SetPositionAlong(1, position); }
  /// Moves the content without disturbing a drag or its velocity.
  void ShiftContent(Vec2 shift);

  /// A child of the viewport. When it is the smaller, its pivot says where it rests.
  Ref<SceneObject> content;
  /// The own object when empty.
  Ref<SceneObject> viewport;
  bool horizontal = true, vertical = true;
  Movement movement = Movement::Elastic;
  /// About the seconds in which stretched content springs back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The fraction of its speed that coasting content has left after a second.
  float decelerationRate = 0.135f;
  float wheelStep = 120;  // units a notch
  Vec2 velocity{0};       // units a second
  /// With the normalized position, once in each frame in which that changed.
  BoundEvent<Vec2> onValueChanged;

 protected:
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  struct Drag {
    Vec2 pointer, content;  // at its start
  };

  Vec2 FreeAxes() const { return {horizontal, vertical}; }
  /// The content offsets at which its upper right and its lower left end meet the viewport's.
  Box OffsetRange() const;
  /// How far an offset lies beyond what `movement` allows.
  Vec2 Overshoot(Vec2 offset) const;
  void SetPositionAlong(int axis, float position);
  void Coast(float seconds);

  std::optional<Drag> _drag;
  Vec2 _last_offset{0};
  std::optional<Vec2> _told_position;
};

}  // namespace engine
