#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/scene/scenes.h"
#include "engine/ui/ui_root.h"

namespace KivoCore {

enum class ScreenTransition { None, Slide };
/// The side from which the new scene comes.
enum class ScreenTransitionDirection { Left, Right };

/// Changes scene while the old one's UI stays on screen. Both scenes have a top object "Canvas"
/// with a `UiRoot`, whose first child is the screen that slides.
class ScreenLoader : public engine::Component {
 public:
  using Carried = engine::Ref<engine::SceneObject>;

  static constexpr float kSlideSeconds = 0.5f;

  static inline engine::Ref<ScreenLoader> instance;
  /// A slide is about to move.
  static inline engine::Event<Carried> OnStartLoadingScreenCallback;
  /// A change has ended. The carried object goes with the old canvas at the end of the frame,
  /// unless a handler gives it a parent in the new scene.
  static inline engine::Event<Carried> OnEndLoadingScreenCallback;

  /// Dropped while another change runs, or when the scene has no canvas.
  void MoveToScene(const std::string& sceneName, ScreenTransitionDirection direction,
                   float duration, ScreenTransition screenTransition, Carried objectToMove = {});
  /// A later scene of the build slides in from the right, any other from the left.
  void MoveToScene(int sceneIndex, float duration, ScreenTransition screenTransition,
                   Carried objectToMove = {});

  bool IsLoadingScreen() const { return _isLoadingScreen; }
  /// Of the latest load.
  float Progress() const { return async ? async->Progress() : 0; }
  static engine::Ref<engine::UiRoot> getCurrentCanvas();

 private:
  void OnCreate() override { ClaimInstance(instance, *this); }
  void MoveToSceneInternal(const std::variant<std::string, int>& sceneIdentifier, float duration,
                           ScreenTransition screenTransition, Carried carried,
                           ScreenTransitionDirection direction);
  engine::Routine Change(engine::SceneRequest load, float duration,
                         ScreenTransition screenTransition, ScreenTransitionDirection direction);
  engine::Routine Slide(float duration, ScreenTransitionDirection direction);
  void DidEndLoadingScreen();

  bool _isLoadingScreen = false;
  engine::Ref<engine::UiRoot> currentCanvas;
  engine::Ref<engine::UiRoot> nextCanvas;
  Carried objectToMove;
  std::optional<engine::SceneRequest> async;
};

}  // namespace KivoCore
