/*
 * Takes a choice of category in a window and passes it on as a click on the matching side menu
 * button, so that the button's own click handling does the rest.
 */
#include "salon_play/strip/category_menu.h"
#include "salon_play/styling/game_play_manager.h"
#include "shell/windows/window.h"

using namespace engine;

namespace {

/// Offers the categories of the side menu as a window.
class CategoriesWindow : public KivoCore::Window {
 public:
  void Describe(Fields& fields) override {
    Window::Describe(fields);
    fields.Operation("Choose", this, &CategoriesWindow::Choose);
  }

  void Choose(GameCategory category) {
    CloseWindow();
    // The window is closed by now; outside the play scene the choice has no further effect.
    if (!GamePlayManager::Instance) return;
    for (const auto& button :
         GamePlayManager::Instance->GameScreen().GetAllBelow<CategorySelectButton>()) {
      if (button->Type() == category) button->Object().Get<Button>()->onClick.Raise();
    }
  }

  void CloseWindow() override {
    Window::CloseWindow();
    // The end of the closing follows at once, with no wait between the two.
    CloseWindowEnd();
  }
};

const ComponentType<CategoriesWindow> kType;

}  // namespace
