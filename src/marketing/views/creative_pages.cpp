/*
 * Shows a promoted game or bundle on a page over the scene and takes the user on from there.
 * Create opens the window and hands it the model, then Init looks up the library record, fills the
 * page's parts and calls Present. The record kept by Present is what lets AcceptClick pass a
 * click, so a page without one does nothing on its button. A click that leads somewhere ends in
 * RegisterCTA, which leaves the note for conversion tracking.
 */
#include "marketing/views/creative_pages.h"

#include "core/lifecycle/app_lifecycle_listener.h"
#include "core/utils/screen_shape.h"
#include "library/store/store_links.h"
#include "marketing/creative/creative_tracking_manager.h"
#include "shell/sound/background_music.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/window_manager.h"

namespace KivoCore::Creative {
using namespace engine;

class CreativeLibraryGameBundleGameItem : public Library::BundleGameItemBase {
 public:
  void Describe(Fields& fields) override { fields.Add("_textureComponent", _textureComponent); }

 private:
  void LoadIcon(const std::string& iconUrl) override { _textureComponent->LoadTexture(iconUrl); }

  Ref<MediaGeneric::TextureComponent> _textureComponent;
};

namespace {

const ComponentType<CreativeLibraryGameWindow> kGameType;
const ComponentType<CreativeLibraryGameBundleWindow> kBundleType;
const ComponentType<CreativeLibraryGameBundleGameItem> kItemType;

constexpr float kPhoneScale = 1.1f;

}  // namespace

// The template's path is built from the class name, with "_Landscape" added on a wide screen.
// Renaming a page class therefore means renaming its templates too. A window of the wrong type
// gets no model and gives a null result, with its own line in the log.
template <class Page>
Ref<Page> CreativePage::Open(const CreativeModelPtr& model) {
  const std::string name = TypeName(typeid(Page));
  const Ref<Window> window = WindowManager::instance->OpenWindowFromPath(
      "KivoCore/Creative/" + name + (Utils::IsLandscape() ? "_Landscape" : ""));
  const Ref<Page> page = window.As<Page>();
  if (page) {
    page->_creativeModel = model;
  } else {
    Utils::SystemLogError(window ? "window is not " + name + "!" : "window is null!");
  }
  return page;
}

void CreativePage::Describe(Fields& fields) {
  CreativeWindow::Describe(fields);
  fields.Add("_videoItem", _videoItem);
  fields.Add("_textureItem", _textureItem);
  _button.Describe(fields);
}

void CreativePage::OnCreate() {
  const ScreenType screen = Utils::GetScreenType();
  if (screen == ScreenType::Tall || screen == ScreenType::VeryTall) _window->SetScale(kPhoneScale);
  TweenIn();
}

// Needs the model, which Open sets only after the window has been opened, so this event can't be
// sent from OnCreate.
void CreativePage::OnFirstFrame() {
  _creativeModel->SendAnalyticsEventIfNeeded(CreativeEventType::PopupImpression);
}

// Keeps a copy of the record, so the page doesn't depend on how long the library's own lives.
void CreativePage::Present(const Library::LibraryGame& game) {
  _game = game;
  if (_icon) _icon->LoadTexture(game.iconUrl);
  _textureItem->LoadTexture(game.coverPhotoUrl);
  // Without a video the cover stays, and the game's sound isn't muted.
  if (game.videoUrl.empty()) return;
  // Set before SetVideo, so that a video that starts quickly isn't missed. The game goes silent
  // only when the cover has faded out. SOUND_CHANNEL is passed along because AcceptClick plays its
  // sound there.
  _videoItem->OnVideoStartPlayingAction = [this] {
    _textureItem->FadeOut([this] {
      Utils::SetGameSoundMute(true, {SOUND_CHANNEL});
      _textureItem->Object().Deactivate();
    });
  };
  _videoItem->SetVideo(game.videoUrl);
}

bool CreativePage::AcceptClick(std::string_view nothingPresented) const {
  if (!_game) Utils::SystemLogError(nothingPresented);
  // While the window is closing, further clicks are ignored, so they send no second event.
  if (!_game || _isClosing) return false;
  SoundManager::instance->Play(SoundManager::kButtonClick, 1, 1, SOUND_CHANNEL);
  _creativeModel->SendAnalyticsEventIfNeeded(CreativeEventType::PopupCTAClick);
  return true;
}

void CreativePage::OnCloseButtonClick() {
  Utils::SetGameSoundMute(false);  // In time for the closing sound.
  CreativeWindow::OnCloseButtonClick();
}

// Gives the sound back however the page goes away, for instance when it closes after its action
// button rather than its close button.
void CreativePage::OnDestroy() {
  Window::OnDestroy();
  if (!AppLifecycleListener::IsApplicationQuitting()) Utils::SetGameSoundMute(false);
}

Ref<CreativeLibraryGameWindow> CreativeLibraryGameWindow::Create(int gameId,
                                                                 const CreativeModelPtr& model) {
  const auto page = Open<CreativeLibraryGameWindow>(model);
  if (page) page->Init(gameId);
  return page;
}

void CreativeLibraryGameWindow::Describe(Fields& fields) {
  CreativePage::Describe(fields);
  _skills.Describe(fields);
  fields.Add("_gameIcon", _icon);
}

void CreativeLibraryGameWindow::Init(int gameId) {
  const Library::LibraryGame* game = Library::FindGameForPage(gameId);
  if (!game) return;
  _button.ShowForGame(*game);
  _skills.Show(*game);
  Present(*game);
}

// The callback may run when the page is gone, so it holds the model and the id itself. The note
// and the model's own CTA step then still go ahead, and only the closing needs the page. If
// nothing was opened, the page stays and can be clicked again.
void CreativeLibraryGameWindow::OnCTAButtonClick() {
  if (!AcceptClick("_game is null!")) return;
  OpenPromotedGame(*_creativeModel, _game->id,
                   [self = Ref(this), model = _creativeModel, id = _game->id](bool opened) {
                     if (!opened) return;
                     CreativeTrackingManager::RegisterCTA(*model, {id});
                     model->creativeCTA.OnCTAExecutedByOutsideBehaviour();
                     // Closing waits for the next frame, and the captured reference keeps the page
                     // reachable until then.
                     if (self) Utils::ExecuteNextFrame(*self, [self] { self->CloseWindow(); });
                   });
}

Ref<CreativeLibraryGameBundleWindow> CreativeLibraryGameBundleWindow::Create(
    int gameBundleId, const CreativeModelPtr& model) {
  const auto page = Open<CreativeLibraryGameBundleWindow>(model);
  if (page) page->Init(gameBundleId);
  return page;
}

void CreativeLibraryGameBundleWindow::Describe(Fields& fields) {
  CreativePage::Describe(fields);
  _members.Describe(fields);
  fields.Add("_gameBundleIcon", _icon);
}

void CreativeLibraryGameBundleWindow::Init(int gameBundleId) {
  const Library::LibraryGame* bundle = Library::FindBundleForPage(gameBundleId);
  if (!bundle) return;
  _button.ShowForBundle();
  _members.Show(*bundle);
  Present(*bundle);
}

// The store opens only behind the parental gate. The action captures the model and a copy of the
// bundle, so it doesn't need the page, and AcceptClick has made sure that there is a bundle to
// copy. The note is written only when the bundle has a store link and it could be opened. Unlike
// the game's page, this one doesn't close itself afterwards.
void CreativeLibraryGameBundleWindow::OnCTAButtonClick() {
  if (!AcceptClick("_gameBundle is null!")) return;
  WindowManager::instance->OpenPerentalControlWithAction([model = _creativeModel, bundle = *_game] {
    model->SendAnalyticsEventIfNeeded(CreativeEventType::PassParentalGate);
    const std::string url = Library::StoreUrlOfBundle(bundle);
    if (!url.empty() && Utils::OpenStoreLink(url)) {
      CreativeTrackingManager::RegisterCTA(*model, {bundle.id});
    }
  });
}

}  // namespace KivoCore::Creative
