#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

/// Keeps an object that stretches with the screen from growing wider than its layout was made for.
class WidthLimit : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("width", _width); }

 private:
  void OnCreate() override {
    Object().SetExtent({std::min(Object().Width(), _width), Object().Height()});
  }

  float _width = 0;
};

const ComponentType<WidthLimit> kType;

}  // namespace
