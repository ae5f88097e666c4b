#pragma once

#include "engine/scene/scene_object.h"

namespace KivoCore {

/// A bright band that sweeps across its rectangle once a second while a picture loads.
class TextureLoading : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("_shine", _shine); }

  void Show() { Object().Activate(); }
  void Hide() { Object().Deactivate(); }

 private:
  /// Measures when it is first shown: the rectangle has no width before the first layout.
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Ref<engine::SceneObject> _shine;
  engine::Vec2 _shineStartPosition{0};
  engine::Vec2 _shineEndPosition{0};
  float _speed = 0;  // units a second
};

}  // namespace KivoCore
