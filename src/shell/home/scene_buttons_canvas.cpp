/*
 * Sets up a canvas for the screen's shape and fills it with a scene's corner buttons. `OnCreate`
 * sets the reference size; on the first frame the subclass makes its buttons, and they are then
 * moved on long screens. Each subclass first asks its scene's layout whether the corner has been
 * claimed.
 */
#include "shell/home/scene_buttons_canvas.h"

#include "core/utils/loading.h"
#include "shell/home/scene_layouts.h"

namespace KivoCore {
using namespace engine;
namespace {

const ComponentType<HomeButtonsCanvas> kHomeType;
const ComponentType<EndSessionButtonsCanvas> kEndSessionType;

constexpr float kLongScreenMargin = 60;  // units

float MatchFor(ScreenType type) {
  if (type == ScreenType::LandscapeTablet) return 0.5f;
  if (type == ScreenType::PortraitTablet) return 0.745f;
  return Utils::IsLandscape() ? 1 : 0;
}

}  // namespace

void SceneButtonsCanvasBase::OnCreate() {
  Current = this;
  _canvas = Object().Get<UiRoot>();
  // The template is laid out for portrait, so landscape swaps the sides: 1080 x 1920 becomes 1920
  // x 1080.
  const Vec2 portrait = _canvas->Reference();
  _canvas->SetReference(Utils::IsLandscape() ? Vec2(portrait.y, portrait.x) : portrait,
                        MatchFor(Utils::GetScreenType()));
}

void SceneButtonsCanvasBase::OnFirstFrame() {
  CreateDefaultButtons();
  // Must follow the creation, as it moves just the children that exist by now.
  FitButtonsToScreen(Utils::GetScreenType());
  _isReady = true;
}

void SceneButtonsCanvasBase::FitButtonsToScreen(ScreenType type) {
  if (type != ScreenType::VeryWide && type != ScreenType::VeryTall) return;
  const int axis = type == ScreenType::VeryWide ? 0 : 1;
  for (const Ref<SceneObject>& button : Object().Children()) {
    Vec2 offset = button->Offset();
    // Pushes the offset further from zero along the long side: -100 becomes -160, and 100 becomes
    // 160. Zero counts as positive.
    offset[axis] += offset[axis] < 0 ? -kLongScreenMargin : kLongScreenMargin;
    button->SetOffset(offset);
  }
}

Ref<SceneObject> SceneButtonsCanvasBase::CreateButton(const std::string& name) {
  const auto source = Utils::LoadFromResources<Template>("KivoCore/Prefabs/" + name);
  if (!source) return {};
  return source.Spawn(Object());
}

void SceneButtonsCanvasBase::DestroyButtonIfExists(Ref<SceneObject>& button) {
  if (button) button->Destroy();
  // Cleared so that a second call does nothing.
  button = nullptr;
}

void HomeButtonsCanvas::CreateDefaultButtons() {
  // The corner may be claimed before this canvas exists, when there is no button to remove yet.
  if (HomeLayout::Instance->IsClearBottomRightCalled()) return;
  _moreGamesButton = CreateButton("MoreGamesButton");
}

void EndSessionButtonsCanvas::CreateDefaultButtons() {
  if (EndSessionLayout::Instance->IsClearBottomLeftCalled()) return;
  _moreGamesButton = CreateButton("MoreGamesButtonBottomLeft");
}

}  // namespace KivoCore
