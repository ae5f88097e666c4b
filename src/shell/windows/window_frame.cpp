#include <algorithm>

#include "engine/base/clock.h"
#include "engine/motion/ease.h"
#include "engine/scene/scene_object.h"

namespace KivoCore {
using namespace engine;

/// Scales the object around a window's panel: it pops in whenever it is shown, and shrinks as far
/// as the screen needs to hold the panel. The panel's own scale stays free for the window's tweens.
class WindowFrame : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Add("panel", _panel);
    fields.Add("margin", _margin);
    fields.Add("popSeconds", _popSeconds);
  }

 private:
  static constexpr float kPopStartScale = 0.7f;

  void OnEnable() override { _shownAt = Clock::Time(); }
  void OnFirstFrame() override { _panelScale = _panel->Scale(); }

  // After layout, since a panel may follow the size of its text.
  void OnLateFrame() override {
    const Vec2 room = Object().Extent() - 2.0f * _margin;
    const Vec2 ratio = room / glm::max(_panel->Extent() * _panelScale, Vec2(1));
    const auto shown = static_cast<float>(Clock::Time() - _shownAt);
    const float pop = _popSeconds > 0 ? Eased(Ease::EaseOutBack, shown / _popSeconds) : 1;
    const float scale = std::min({1.0f, ratio.x, ratio.y}) * glm::mix(kPopStartScale, 1.0f, pop);
    if (Object().Scale() != Vec2(scale)) Object().SetScale(scale);
  }

  Ref<SceneObject> _panel;
  Vec2 _margin{24};
  float _popSeconds = 0.25f;
  Vec2 _panelScale{1};
  double _shownAt = 0;
};

namespace {
const ComponentType<WindowFrame> kType;
}

}  // namespace KivoCore
