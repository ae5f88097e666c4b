/*
 * Loads another scene while the old canvas stays visible, then slides one screen out and the other
 * in, or swaps them at once. Both MoveToScene calls end in MoveToSceneInternal, which takes the
 * old canvas out of its scene, begins the load and starts Change. That routine waits for the load
 * and for the stage, runs Slide if asked, and has DidEndLoadingScreen make the new canvas the
 * current one. _isLoadingScreen spans all this, and requests made meanwhile are dropped.
 */
#include "shell/scenes/screen_loader.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/render/stage.h"

namespace KivoCore {
using namespace engine;
namespace {

const ComponentType<ScreenLoader> kType;

// A slide moves the canvas's first child and not the canvas, so whatever is to move must sit under
// that child.
Ref<SceneObject> ScreenOf(const Ref<UiRoot>& canvas) {
  if (!canvas || canvas->Object().ChildCount() == 0) return {};
  return canvas->Object().Child(0);
}

}  // namespace

Ref<UiRoot> ScreenLoader::getCurrentCanvas() {
  const Ref<SceneObject> canvas = Scenes::Active().Top().Find("Canvas");
  return canvas ? canvas->Get<UiRoot>() : nullptr;
}

void ScreenLoader::MoveToScene(const std::string& sceneName, ScreenTransitionDirection direction,
                               float duration, ScreenTransition screenTransition, Carried carried) {
  MoveToSceneInternal(sceneName, duration, screenTransition, std::move(carried), direction);
}

void ScreenLoader::MoveToScene(int sceneIndex, float duration, ScreenTransition screenTransition,
                               Carried carried) {
  using enum ScreenTransitionDirection;
  // From build index 2, a move to 3 goes right, while one to 1, or to 2 itself, goes left.
  MoveToSceneInternal(sceneIndex, duration, screenTransition, std::move(carried),
                      Scenes::Active().BuildIndex() < sceneIndex ? Right : Left);
}

void ScreenLoader::MoveToSceneInternal(const std::variant<std::string, int>& sceneIdentifier,
                                       float duration, ScreenTransition screenTransition,
                                       Carried carried, ScreenTransitionDirection direction) {
  if (_isLoadingScreen) return;
  if (!currentCanvas) currentCanvas = getCurrentCanvas();
  if (!currentCanvas) return;

  // Without this the old canvas would go away with its scene and leave nothing to slide out.
  currentCanvas->Object().KeepAcrossScenes();
  _isLoadingScreen = true;
  objectToMove = std::move(carried);
  async = std::visit([](const auto& scene) { return Scenes::Load(scene); }, sceneIdentifier);
  Start(Change(*async, duration, screenTransition, direction));
}

Routine ScreenLoader::Change(SceneRequest load, float duration, ScreenTransition screenTransition,
                             ScreenTransitionDirection direction) {
  const Ref<Scene> old_scene = Scenes::Active();
  co_await Until([&] { return load.Done(); });

  if (old_scene) {  // The load failed, and the old scene stands: it gets its canvas back.
    currentCanvas->Object().SetParent(old_scene->Top());
  } else {
    nextCanvas = getCurrentCanvas();
    // The old canvas stays on screen while the stage holds the new scene back.
    const Ref<Scene> scene = Scenes::Active();
    // The wait also ends when the new scene itself goes away.
    co_await Until([&] { return !scene || !Use<Stage>().Holds(*scene); });
    if (screenTransition == ScreenTransition::Slide) co_await Slide(duration, direction);
    DidEndLoadingScreen();
  }
  // Let go only now, since the callbacks pass the carried object on.
  objectToMove = nullptr;
  _isLoadingScreen = false;
}

Routine ScreenLoader::Slide(float duration, ScreenTransitionDirection direction) {
  const Ref<SceneObject> leaving = ScreenOf(currentCanvas), entering = ScreenOf(nextCanvas);
  if (!leaving || !entering) co_return;

  const float side = direction == ScreenTransitionDirection::Right ? 1 : -1;
  // One above the old canvas, say 4 over 3, so that the entering screen covers the leaving one; it
  // drops back to 3 at the end.
  nextCanvas->depth.order = currentCanvas->depth.order + 1;
  // With screens 1000 wide and the direction Right, the new one starts at 1000 and the old one
  // ends at -1000.
  entering->SetPosition({side * entering->Width(), 0});
  OnStartLoadingScreenCallback.Raise(objectToMove);

  const Tweens::Options timing{.seconds = duration};
  Tweens::MoveTo(*leaving, Tweens::X(-side * leaving->Width()), Tweens::Space::Local, timing);
  const Tweens::Id move = Tweens::MoveTo(*entering, Tweens::X(0), Tweens::Space::Local, timing);
  // Not on the tween's callback, which never comes when a plain load takes the new scene away.
  co_await Until([&] {
    return !entering || std::ranges::count(Tweens::On(*entering), move, &Tweens::Info::id) == 0;
  });
}

void ScreenLoader::DidEndLoadingScreen() {
  if (currentCanvas) currentCanvas->Object().Destroy();
  currentCanvas = nextCanvas;
  if (currentCanvas) --currentCanvas->depth.order;
  // Raised with the new canvas in place but the loading flag still set, so a subscriber can't
  // begin another move from here.
  OnEndLoadingScreenCallback.Raise(objectToMove);
}

}  // namespace KivoCore
