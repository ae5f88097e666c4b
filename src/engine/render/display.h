#pragma once

#include <memory>

#include "engine/base/service.h"

namespace engine {

/// The window, or a headless surface, with its OpenGL ES context.
class Display : public Service {
 public:
  /// Throws when none can be opened.
  Display();
  ~Display() override;

  /// Hands what the user did to `Input`.
  void PostEvents();
  void Present();
  void KeepAwake(bool awake);

 private:
  struct Native;
  std::unique_ptr<Native> _native;
};

}  // namespace engine
