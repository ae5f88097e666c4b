#pragma once

#include <functional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"

/// What a scene switches off while the games library lies over it.
struct LibraryOverlay {
  void Describe(engine::Fields& fields);
  /// For as long as the host lives. `also` hears whether the scene is shown.
  void Watch(engine::Component& host, std::function<void(bool shown)> also = {}) const;

  std::vector<engine::Ref<engine::UiRoot>> _canvases;
  engine::Ref<engine::Camera> _camera;
};
