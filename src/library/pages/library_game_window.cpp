/*
 * Fills the page of a single game with its skills and its button, and handles the click on that
 * button. The click closes the library if the game is the running app, and otherwise asks the data
 * manager to open the game and reports once that has succeeded.
 */
#include "core/utils/screen_shape.h"
#include "library/data/library_data_manager.h"
#include "library/pages/library_page.h"
#include "library/scene/library_manager.h"
#include "library/tracking/library_tracking_manager.h"

namespace KivoCore::Library {
namespace {

const engine::ComponentType<LibraryGameWindow> kType;

constexpr engine::Vec2 kVeryTallLift{0, 60};

}  // namespace

void LibraryGameWindow::Describe(engine::Fields& fields) {
  LibraryPage::Describe(fields);
  _skills.Describe(fields);
  fields.Add("_gameIcon", _icon);
  fields.Add("_skillsSection", _skillsSection);
  fields.Add("_skillsCat", _skillsCat);
}

void LibraryGameWindow::OnFirstFrame() {
  if (!Utils::IsVeryTallScreen()) return;
  // The two parts move apart by 60 each, relative to where the scene puts them. Repeating this
  // step would add to the shift, so it belongs in the first frame and not in `Show`.
  _skillsSection->SetOffset(_skillsSection->Offset() + kVeryTallLift);
  _skillsCat->SetOffset(_skillsCat->Offset() - kVeryTallLift);
}

void LibraryGameWindow::Show(int gameId, int referrerSectionId) {
  Object().Activate();
  const LibraryGame* game = FindGameForPage(gameId);
  if (!game) return;
  _button.ShowForGame(*game);
  _skills.Show(*game);
  Present(*game, LibraryManager::ActionOnGame(gameId, referrerSectionId));
}

void LibraryGameWindow::OnCTAButtonClick() {
  if (!AcceptClick("_game is null!")) return;
  // The player already has this game running, so leaving the library is enough and no conversion
  // is registered.
  if (_game->id == ThisGame().gameId) return LibraryManager::Instance->CloseScene();

  const LibraryDataManager& library = *LibraryDataManager::Instance;
  // Read before the game is opened, because the callback needs the state at the time of the click.
  // An installed game sends no parental gate event.
  const bool gated = !library.IsGameInstalled(_game->id);
  library.OpenGame(_game->id, true, [gated, action = _userActionModel](bool opened) {
    if (!opened) return;
    if (gated) SendAnalyticsEventIfNeeded(LibraryEventType::PassParentalGate, action);
    LibraryTrackingManager::RegisterCTA(action);
  });
}

}  // namespace KivoCore::Library
