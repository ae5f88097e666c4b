/*
 * Runs a button that stays transparent until the library's data is ready, then slides in, loads
 * the featured game's round picture and opens the library when clicked. `Init` is started either
 * by the placement component or by the first frame, and it leads on to the icon request. The
 * featured game's id is kept for the analytics events. The name of the displayed texture is kept
 * too, so that its reference count can be lowered when the button is destroyed.
 */
#include "library/more_games_button.h"

#include "core/files/file_manager.h"
#include "core/media/remote_textures_manager.h"
#include "core/utils/platform.h"
#include "core/utils/sprites.h"
#include "engine/motion/tweens.h"
#include "library/data/library_data_manager.h"
#include "library/scene/library_manager.h"
#include "shell/screen_shape/screen_placement.h"

namespace KivoCore {
using namespace engine;
using namespace Library;
namespace {

const ComponentType<MoreGamesButton> kType;

constexpr float kSlideDelaySeconds = 0.5f, kSlideSeconds = 0.25f;
constexpr float kImpressionSeconds = 0.25f;

}  // namespace

void MoreGamesButton::Describe(Fields& fields) {
  fields.Add("type", type);
  fields.Add("moreGamesImage", moreGamesImage);
  fields.Add("animateInOffset", animateInOffset);
  fields.Add("textureLoading", textureLoading);
  fields.Add("_logo", _logo);
  fields.Add("_moreGamesLogo", _moreGamesLogo);
}

void MoreGamesButton::OnCreate() {
  ButtonBase::OnCreate();
  _canvasGroup = Object().Get<UiGroup>();
  _canvasGroup->alpha = 0;
  // The slide is measured from the object's offset, so where a placement component exists `Init`
  // has to wait until it has been applied. Clearing the flag keeps `OnFirstFrame` from starting
  // `Init` as well.
  if (const auto placement = Object().Get<UniversalRectTransfromToScreen>()) {
    _initOnStart = false;
    placement->OnApplyCompleted.Subscribe(*this, [this] { Start(Init()); });
  }
  if (Utils::IsAndroidBuild()) {
    _logo->sprite = _moreGamesLogo;
    _logo->SizeToSprite();
  }
}

void MoreGamesButton::OnFirstFrame() {
  if (_initOnStart) Start(Init());
}

Routine MoreGamesButton::Init() {
  // The button is displaced here and the tween below takes it back by the same amount, so it ends
  // where it began. With an offset of {200, 0} it waits 200 to the side and then moves back by
  // 200.
  Object().SetOffset(Object().Offset() + animateInOffset);
  co_await Until([] { return LibraryDataManager::Instance->IsReady(); });
  LoadIcon();
  Tweens::MoveTo(Object(), Object().Position() - animateInOffset, Tweens::Space::Local,
                 {.seconds = kSlideSeconds, .delay = kSlideDelaySeconds});
  // The button turns visible a frame after the tween is set up, while the tween's delay still
  // holds it at the displaced position.
  co_await NextFrame();
  _canvasGroup->alpha = 1;
  co_await Seconds(kImpressionSeconds);
  SendAnalyticsEvent(LibraryEventType::WidgetImpression);
}

void MoreGamesButton::LoadIcon() {
  const LibraryGame* game = CurrentLibrary().GetFeaturedGame();
  // `_gameId` stays at `kNone` here, so the events of a button without a featured game carry -1 as
  // their target.
  if (!game) return Utils::SystemLogError("game is null!");
  _gameId = game->id;
  textureLoading->Show();
  // The download may end after the button has been destroyed, so both callbacks test this
  // reference before they touch it. They also hold their own copy of the icon URL and don't need
  // the game's record.
  const Ref self(*this);
  RemoteTexturesManager::Instance->RequestTexture(
      game->roundUrl,
      [self, iconUrl = game->iconUrl](const std::string& name) {
        if (self) self->ShowIcon(name, iconUrl);
      },
      [self, iconUrl = game->iconUrl] {
        if (!self) return;
        self->textureLoading->Hide();
        Utils::SystemLogError("Failed to download shared texture with iconUrl[" + iconUrl + "]");
      });
}

void MoreGamesButton::ShowIcon(const std::string& textureName, const std::string& iconUrl) {
  textureLoading->Hide();
  const TexturePtr texture = FileManager::instance->TryLoadSharedTexture(textureName);
  if (!texture) {
    return Utils::SystemLogError(fmt::format(
        "Failed to load shared texture with name[{}] iconUrl[{}]", textureName, iconUrl));
  }
  // Name and count change together, and only once the texture has loaded. An empty name therefore
  // tells `OnDestroy` that there is no count to give back.
  _usedTextureName = textureName;
  LibraryManager::IncrementTextureOutsideOfSceneRefCount(textureName);
  moreGamesImage->sprite = Utils::CreateSprite(texture);
  moreGamesImage->SizeToSprite();
  moreGamesImage->SetEnabled(true);
}

void MoreGamesButton::OnClick() {
  // Checked before anything else, so a type that can't be opened makes no sound and sends no
  // event.
  if (type != Type::ChangeScene && type != Type::AdditiveScene) return LogNoCase("type", type);
  SoundManager::instance->Play(SoundManager::kButtonClick);
  // Sent before the library opens, because the event takes the current scene's name at the moment
  // of the call.
  SendAnalyticsEvent(LibraryEventType::WidgetClick);
  LibraryManager::OpenScene(LibraryType::Regular, type == Type::ChangeScene ? Scenes::Mode::Replace
                                                                            : Scenes::Mode::OnTop);
  OnClickAction.Raise();
}

void MoreGamesButton::OnDestroy() {
  if (_usedTextureName.empty()) return;
  LibraryManager::DecrementTextureOutsideOfSceneRefCount(_usedTextureName);
}

void MoreGamesButton::SendAnalyticsEvent(LibraryEventType libraryEventType) const {
  LibraryAnalytics& analytics = LibraryAnalytics::Get();
  analytics.AddLibraryEventToBatch(
      libraryEventType, UserActionModel{UserActionType::OpenScene,
                                        static_cast<int>(analytics.CurrentSceneName()), _gameId});
}

}  // namespace KivoCore
