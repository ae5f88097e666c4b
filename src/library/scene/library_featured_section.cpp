/*
 * Fills the banner with the featured game and reports when it is seen, when it is clicked and when
 * its video has played through. `Init` keeps a copy of the game and builds the analytics model
 * before anything is reported, because the click and the video callbacks use both later. The cover
 * is shown first, and the start of the video fades it out and destroys it. Events and page opening
 * go through `LibraryManager::Instance`, so the banner works only inside an open library.
 */
#include "library/scene/library_featured_section.h"

#include "library/data/library_data_manager.h"
#include "library/scene/library_manager.h"

namespace KivoCore::Library {
namespace {
const engine::ComponentType<LibraryRegularFeaturedSection> kType;
}

void LibraryFeaturedSectionBase::Init() {
  if (!VideoComponent) VideoComponent = Object().Get<LibraryVideoComponent>();
  if (!VideoComponent) Utils::SystemLogError("VideoComponent is null!");
}

void LibraryRegularFeaturedSection::Describe(engine::Fields& fields) {
  LibraryFeaturedSectionBase::Describe(fields);
  fields.Add("_buttonImage", _button.image);
  fields.Add("_buttonText", _button.text);
  fields.Add("_textureComponent", _textureComponent);
  fields.Add("_gameIcon", _gameIcon);
  fields.Operation("OnPlayButtonClick", this, &LibraryRegularFeaturedSection::OnPlayButtonClick);
}

void LibraryRegularFeaturedSection::Init() {
  LibraryFeaturedSectionBase::Init();
  if (!_textureComponent) _textureComponent = Object().Get<LibraryTextureComponent>();
  if (!_textureComponent) Utils::SystemLogError("_textureItem is null!");
  const LibraryGame* game = CurrentLibrary().GetFeaturedGame();
  if (!game) return Utils::SystemLogError("FeaturedSection: _game is null!");

  // Until this copy is made, `MyGame` gives null and a click only logs an error.
  _game = *game;
  _userActionModel = LibraryManager::ActionOnGame(game->id, UserActionModel::kNone);
  SendAnalyticsEventIfNeeded(LibraryEventType::FeaturedImpression);
  _button.ShowForGame(*game, CurrentLibrary().regularStructure.featured.buttonTextKey);
  if (_textureComponent) _textureComponent->SetTexture(game->coverPhotoUrl);
  if (_gameIcon) _gameIcon->SetTexture(game->iconUrl);

  if (!VideoComponent || game->videoUrl.empty()) return;
  // Both callbacks are set before `SetVideo`, so a start that is reported early still finds them.
  VideoComponent->OnVideoStartPlayingAction = [this] { ReplaceCoverByVideo(); };
  VideoComponent->OnVideoLoopPointReachedAction = [this] {
    SendAnalyticsEventIfNeeded(LibraryEventType::FullVideoView);
  };
  VideoComponent->SetVideo(game->videoUrl);
}

void LibraryRegularFeaturedSection::ReplaceCoverByVideo() {
  if (!_textureComponent) return;
  // Destruction waits for the callback of the fade, so the cover stays in the scene while it
  // fades.
  _textureComponent->FadeOut([this] { _textureComponent->Object().Destroy(); });
}

void LibraryRegularFeaturedSection::OnPlayButtonClick() {
  if (!_game) return Utils::SystemLogError("_game is null!");
  LibraryManager::PlaySound(SoundManager::kButtonClick);
  SendAnalyticsEventIfNeeded(LibraryEventType::FeaturedClick);
  // The banner belongs to no section, so it passes `kNone`, as it does for its analytics model.
  LibraryManager::Instance->ShowGameWindow(_game->id, UserActionModel::kNone);
}

void LibraryRegularFeaturedSection::SendAnalyticsEventIfNeeded(LibraryEventType type) const {
  LibraryManager::Instance->SendAnalyticsEventIfNeeded(type, _userActionModel);
}

}  // namespace KivoCore::Library
