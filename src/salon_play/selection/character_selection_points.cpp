/*
 * Shows the carousel's place as a row of dots: each scroll report marks the nearest dot and resets
 * the others.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"

using namespace engine;

namespace {

/// The dots that show where the carousel is.
class CharacterSelectionPoints : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Add("_points", _points);
    fields.Add("_selectedPoint", _selectedPoint);
    fields.Add("_unSelectedPoint", _unSelectedPoint);
    fields.Operation("OnScroll", this, &CharacterSelectionPoints::OnScroll);
  }

  void OnScroll(Vec2 position) {
    // Positions beyond the ends count as the ends. With 5 dots, 0.6 gives 2.4, which rounds to the
    // dot at index 2. There must be at least one dot.
    const float place = std::clamp(position.x, 0.0f, 1.0f) * static_cast<float>(_points.size() - 1);
    const Ref<Image> selected = _points.at(std::lrint(place));
    for (const Ref<Image>& point : _points) {
      point->sprite = point == selected ? _selectedPoint : _unSelectedPoint;
      point->SizeToSprite();
    }
  }

 private:
  std::vector<Ref<Image>> _points;
  Sprite _selectedPoint, _unSelectedPoint;
};

const ComponentType<CharacterSelectionPoints> kType;

}  // namespace
