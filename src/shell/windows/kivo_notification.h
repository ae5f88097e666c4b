#pragma once

#include <string>

#include "engine/ui/text/text.h"

namespace KivoCore {

/// The toast: it pops in whenever its object is activated, and closes by itself.
class KivoNotification : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Starts afresh when it is showing already.
  void Show(const std::string& text);
  void CloseWindow();

 private:
  void OnCreate() override { startScale = window->Scale(); }
  void OnEnable() override;
  engine::Routine ShrinkAway();

  engine::Ref<engine::SceneObject> window;
  engine::Ref<engine::Text> massage;
  engine::Vec2 startScale{0};
  engine::RoutineHandle _autoCloseRoutine;
};

}  // namespace KivoCore
