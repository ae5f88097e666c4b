/*
 * Opens and closes the library's scene and keeps the state that outlives it in static members.
 * `OpenScene` records the type, the mode and the scene to return to before it loads, and
 * `OnCreate` then publishes `Instance`, mutes the other channels and raises `OnSceneOpen`. Closing
 * is put off to the end of the frame, where `Leave` frees textures and goes back, and `OnDestroy`
 * undoes what `OnCreate` did.
 */
#include "library/scene/library_manager.h"

#include "core/lifecycle/app_lifecycle_listener.h"
#include "library/data/library_data_manager.h"
#include "shell/sound/background_music.h"
#include "shell/windows/window_manager.h"

namespace KivoCore::Library {
using namespace engine;
namespace {

const ComponentType<LibraryManager> kType;

constexpr const char* kSceneName = "Library";

}  // namespace

void LibraryManager::OpenScene(LibraryType libraryType, Scenes::Mode loadSceneMode) {
  if (Instance) return Utils::SystemLogError("LibraryManager.Instance != null");
  if (_isSceneOpen) return Utils::SystemLogError("Library is already open!");
  // Set before loading, since `OnCreate` checks it. It also turns away a second call made before
  // `Instance` exists.
  _isSceneOpen = true;
  _currentLibraryType = libraryType;
  _currentLoadSceneMode = loadSceneMode;
  // Has to be read before the load changes which scenes are there. On top of others, the way back
  // leads to the scene loaded last, and otherwise to the active one.
  _previousSceneName = loadSceneMode == Scenes::Mode::OnTop ? Scenes::Loaded().back()->Name()
                                                            : Scenes::Active().Name();
  Scenes::Load(kSceneName, loadSceneMode);
}

void LibraryManager::Describe(Fields& fields) {
  fields.Add("_uiRoot", _uiRoot);
  fields.Add("_scrollView", _scrollView);
  fields.Operation("OnBackButtonClick", this, &LibraryManager::OnBackButtonClick);
}

void LibraryManager::OnCreate() {
  Instance = this;
  if (!_isSceneOpen) {
    Utils::SystemLogError("Please use the method OpenScene to open the Library scene!");
  }
  WindowManager::OnBackButtonAction.Subscribe(*this, [this] {
    CloseScene();
    return true;
  });
  Utils::SetGameSoundMute(true, {SOUND_CHANNEL});
  FitToScreen();
  OnSceneOpen.Raise();
}

void LibraryManager::OnBackButtonClick() {
  PlaySound(SoundManager::kButtonClick);
  CloseScene();
}

void LibraryManager::CloseScene() {
  // Further requests do nothing, so the scene is left once even if both back buttons are used in
  // one frame.
  if (std::exchange(_isSceneClosing, true)) return;
  Utils::ExecuteAfterEndOfFrame(*this, [this] { Leave(); });
}

void LibraryManager::Leave() {
  // Cleared here so that `OnDestroy` can tell a proper closing from a scene that was unloaded some
  // other way.
  _isSceneOpen = false;
  // The exchange empties the member before the loop, because `FreeTextureIfUnused` keeps a texture
  // whose name is still in it.
  for (const auto& [name, images] : std::exchange(_textureNameForImageUsages, {})) {
    FreeTextureIfUnused(name);
  }
  if (_previousSceneName.empty()) {
    Utils::SystemLogError("_previousSceneName is null or empty!");
    _previousSceneName = "Home";
  }
  // Under an additive library the previous scene is still loaded, so unloading this one is enough.
  // A library that replaced it has to load it again.
  if (_currentLoadSceneMode == Scenes::Mode::OnTop) {
    LibraryAnalytics::Get().SendSceneOpenEventIfNeeded(_previousSceneName, true);
    Scenes::Unload(kSceneName);
  } else {
    Scenes::Load(_previousSceneName);
  }
}

void LibraryManager::OnDestroy() {
  if (AppLifecycleListener::IsApplicationQuitting()) return;
  // Cleared before `OnSceneClose` is raised, so its listeners already find no library.
  Instance = nullptr;
  if (std::exchange(_isSceneOpen, false)) {
    Utils::SystemLogError("Please use the method CloseScene to close the Library scene!");
  }
  Utils::SetGameSoundMute(false);
  OnSceneClose.Raise();
}

void LibraryManager::SendAnalyticsEventIfNeeded(LibraryEventType type,
                                                const UserActionModel& userActionModel) {
  // `second` is false for a pair that was sent before. The set belongs to this object, so the next
  // opening starts with an empty one.
  if (!_sentAnalyticsEvents.emplace(type, userActionModel).second) return;
  LibraryAnalytics::Get().AddLibraryEventToBatch(type, userActionModel);
}

void LibraryManager::PlaySound(const std::string& soundName) {
  SoundManager::instance->Play(soundName, 1, 1, SOUND_CHANNEL);
}

UserActionModel LibraryManager::ActionOnGame(int gameId, int sectionId) {
  const bool installed = LibraryDataManager::Instance->IsGameInstalled(gameId);
  return {installed ? UserActionType::ContinuePlaying : UserActionType::CrossPromotion, sectionId,
          gameId, _currentLibraryType};
}

}  // namespace KivoCore::Library
