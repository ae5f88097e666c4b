#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace KivoCore {

/// The base of all that the `WindowManager` opens. A window is open until its object is destroyed.
class Window : public engine::Component {
 public:
  static constexpr const char* kNoSound = "__NO_SOUND__";

  static inline engine::Event<Window&> OnWindowOpenEvent;
  /// It starts to close.
  static inline engine::Event<Window&> OnWindowCloseEvent;
  /// Not raised while the app quits.
  static inline engine::Event<Window&> OnWindowDestroyEvent;

  void Describe(engine::Fields& fields) override;

  /// For the manager, once it has placed the window.
  void OnWindowOpen();
  /// Only announces the closing. An override calls this first, and `CloseWindowEnd` at once or
  /// after its animation; the back key may call it again meanwhile.
  virtual void CloseWindow();
  void CloseWindowEnd() { Object().Destroy(); }
  static void PlaySound(const std::string& soundName);

  /// Empty for none.
  std::string openWindowSoundName;
  /// Empty for the settings' default, `kNoSound` for none.
  std::string closeWindowSoundName;

 protected:
  /// An override calls this too.
  void OnDestroy() override;
};

}  // namespace KivoCore
