#pragma once

#include "engine/scene/scene_object.h"

/// Something on a page of the strip.
class Item : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("_ID", _ID); }
  int ID() const { return _ID; }

 protected:
  int _ID = 0;  // NOLINT(bugprone-reserved-identifier): the templates call it so
};
