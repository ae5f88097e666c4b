/*
 * Holds what both kinds of page share: showing a game's pictures and video, and reporting
 * impressions, clicks and closing. `Present` stores the game and its action, and the click and
 * close handlers work from these. Until it has run there is no game, and clicks are refused.
 */
#include "library/pages/library_page.h"

#include "engine/motion/tweens.h"
#include "library/scene/library_manager.h"

namespace KivoCore::Library {

void LibraryPage::Describe(engine::Fields& fields) {
  fields.Add("_videoItem", _videoItem);
  fields.Add("_textureItem", _textureItem);
  _button.Describe(fields);
  fields.Operation("OnCTAButtonClick", this, &LibraryPage::OnCTAButtonClick);
  fields.Operation("Close", this, &LibraryPage::Close);
}

void LibraryPage::Present(const LibraryGame& game, const UserActionModel& action) {
  // A copy, so the page doesn't depend on the lifetime of the record it was given.
  _game = game;
  _userActionModel = action;
  if (_icon) _icon->Reload(game.iconUrl);
  _textureItem->Reload(game.coverPhotoUrl);

  // The page is reused, so the last game's video is cleared before the new callbacks are set.
  _videoItem->Clear();
  _videoItem->OnVideoStartPlayingAction = [this] {
    _textureItem->FadeOut([this] { _textureItem->Object().Deactivate(); });
  };
  // The action is captured by value, so the event names the game this callback was set for.
  _videoItem->OnVideoLoopPointReachedAction = [action] {
    SendAnalyticsEventIfNeeded(LibraryEventType::FullVideoView, action);
  };
  if (!game.videoUrl.empty()) _videoItem->SetVideo(game.videoUrl);
  SendAnalyticsEventIfNeeded(LibraryEventType::GamePageImpression, action);
}

bool LibraryPage::AcceptClick(std::string_view nothingPresented) const {
  if (!_game) {
    Utils::SystemLogError(nothingPresented);
    return false;
  }
  LibraryManager::PlaySound(SoundManager::kButtonClick);
  SendAnalyticsEventIfNeeded(LibraryEventType::GamePageCTAClick, _userActionModel);
  return true;
}

void LibraryPage::Close() {
  // A page can be closed before a game was presented; then there is no action to report, but the
  // rest still runs.
  if (_game) SendAnalyticsEventIfNeeded(LibraryEventType::GamePageCloseClick, _userActionModel);
  LibraryManager::PlaySound(SoundManager::kButtonClick);
  LibraryManager::Instance->OnGameWindowClose();
  Object().Deactivate();
  // The cover is used again for the next game, so its tweens must not run on after closing.
  engine::Tweens::Stop(_textureItem->Object());
}

void LibraryPage::SendAnalyticsEventIfNeeded(LibraryEventType type, const UserActionModel& action) {
  if (LibraryManager::Instance) LibraryManager::Instance->SendAnalyticsEventIfNeeded(type, action);
}

}  // namespace KivoCore::Library
