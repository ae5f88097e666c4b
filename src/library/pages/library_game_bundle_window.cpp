/*
 * Fills the page of a game bundle with its member icons and its button, and leads a click through
 * the parental control to the bundle's store page. `Show` looks the bundle up and ends in
 * `Present`, which stores the bundle and the action that a later click reads. Each member item
 * only supplies the way its icon is loaded; the base class finds the game.
 */
#include "core/utils/screen_shape.h"
#include "library/pages/library_page.h"
#include "library/scene/library_manager.h"
#include "library/store/store_links.h"
#include "shell/windows/window_manager.h"

namespace KivoCore::Library {
namespace {

class LibraryGameBundleGameItem : public BundleGameItemBase {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Add("_textureComponent", _textureComponent);
  }

 private:
  void LoadIcon(const std::string& iconUrl) override { _textureComponent->Reload(iconUrl); }

  engine::Ref<LibraryTextureComponent> _textureComponent;
};

const engine::ComponentType<LibraryGameBundleWindow> kWindowType;
const engine::ComponentType<LibraryGameBundleGameItem> kItemType;

constexpr engine::Vec2 kTallButtonPlace{0, -223}, kTallIconPlace{0, -779};

}  // namespace

void LibraryGameBundleWindow::Describe(engine::Fields& fields) {
  LibraryPage::Describe(fields);
  _members.Describe(fields);
  fields.Add("_gameBundleIcon", _icon);
  fields.Add("_gameBundleIconParent", _gameBundleIconParent);
}

void LibraryGameBundleWindow::OnFirstFrame() {
  // Other screen types keep the places set in the scene.
  if (Utils::GetScreenType() != ScreenType::Tall) return;
  _button.image->Object().SetOffset(kTallButtonPlace);
  _gameBundleIconParent->SetOffset(kTallIconPlace);
}

void LibraryGameBundleWindow::Show(int gameId, int referrerSectionId) {
  // Only ids strictly between 1000000 and 2000000 bring the page up: 1000001 does, 1000000
  // doesn't. For the others, the lookup below writes the log line and the page stays as it was.
  if (LibraryGame::IsGameBundle(gameId)) Object().Activate();
  const LibraryGame* bundle = FindBundleForPage(gameId);
  if (!bundle) return;
  _button.ShowForBundle();
  _members.Show(*bundle);
  Present(*bundle, {UserActionType::BundleCrossPromotion, referrerSectionId, gameId,
                    LibraryManager::CurrentLibraryType()});
}

void LibraryGameBundleWindow::OnCTAButtonClick() {
  if (!AcceptClick("_gameBundle is null!")) return;
  // Fetched before the parental control opens, so nobody is asked to pass it for a bundle without
  // a link.
  const std::string url = StoreUrlOfBundle(*_game);
  if (url.empty()) return;
  // The callback holds copies and not the page, since by the time of the answer the page may be
  // gone or show another bundle.
  WindowManager::instance->OpenPerentalControlWithAction([url, action = _userActionModel] {
    SendAnalyticsEventIfNeeded(LibraryEventType::PassParentalGate, action);
    Utils::OpenStoreLink(url);
  });
}

}  // namespace KivoCore::Library
