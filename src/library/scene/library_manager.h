#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_root.h"
#include "library/tracking/library_analytics.h"
#include "shell/sound/sound_manager.h"

namespace KivoCore::Library {

class LibraryFeaturedSectionBase;
class LibraryPage;

/// Runs the scene "Library". Its static part is how the rest of the game opens and follows it.
class LibraryManager : public engine::Component {
 public:
  /// The only channel that is heard while the library is open.
  static constexpr int SOUND_CHANNEL = SoundManager::kLibraryChannel;

  static inline engine::Ref<LibraryManager> Instance;
  /// When the scene has been created, and when it is destroyed.
  static inline engine::Event<> OnSceneOpen, OnSceneClose;

  /// Wait for `LibraryDataManager::IsReady` before offering this.
  static void OpenScene(LibraryType libraryType, engine::Scenes::Mode loadSceneMode);
  /// From `OpenScene` until the end of the frame that closes it.
  static bool IsSceneOpen() { return _isSceneOpen; }
  static LibraryType CurrentLibraryType() { return _currentLibraryType; }

  /// The library never frees a texture that is held outside it.
  static void IncrementTextureOutsideOfSceneRefCount(const std::string& textureName);
  static void DecrementTextureOutsideOfSceneRefCount(const std::string& textureName);

  void Describe(engine::Fields& fields) override;

  /// Back to the scene that it was opened from, after this frame.
  void CloseScene();
  bool IsSceneClosing() const { return _isSceneClosing; }
  void OnBackButtonClick();

  /// The page of a game or of a bundle.
  void ShowGameWindow(int gameId, int referrerSectionId);
  void OnGameWindowClose();
  const LibraryGame* GetCurrentlyShownFeaturedGame() const;

  /// Gives the texture's name. `onFinish` may be empty, and may run inside the call. When `wanted`
  /// is given and says no by the time of the answer, the image is left alone and nobody is told.
  std::string AssignTextureToImage(engine::Ref<engine::Image> image, const std::string& url,
                                   std::function<void(bool)> onFinish,
                                   std::function<bool()> wanted = {});
  /// A texture that no image shows any more leaves the memory.
  void RemoveTextureUsageForImage(const std::string& textureName, engine::Image& image);
  bool IsPointInsideLoadingTextureAreaBounds(engine::Vec2 point) const {
    return _loadingTexturesAreaBounds.Contains(point);
  }

  /// Once for each opening of the library.
  void SendAnalyticsEventIfNeeded(LibraryEventType type, const UserActionModel& userActionModel);
  static void PlaySound(const std::string& soundName);
  /// Playing a game that is installed, or else getting it.
  static UserActionModel ActionOnGame(int gameId, int sectionId);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(Build()); }
  void OnDestroy() override;

  void FitToScreen();
  engine::Routine Build();
  void CreateFeaturedSection();
  void CreateRow(LibrarySection& section);
  void FreezeLayout();
  void Leave();
  void FreeTextureIfUnused(const std::string& textureName);

  static inline bool _isSceneOpen = false;
  static inline LibraryType _currentLibraryType = LibraryType::Regular;
  static inline std::string _previousSceneName;
  static inline engine::Scenes::Mode _currentLoadSceneMode = engine::Scenes::Mode::Replace;
  static inline std::map<std::string, int> _texturesRefCountOutsideOfScene;

  engine::Ref<engine::UiRoot> _uiRoot;
  engine::Ref<engine::ScrollView> _scrollView;
  engine::Ref<LibraryFeaturedSectionBase> _featuredSection;
  engine::Ref<LibraryPage> _gameWindow, _gameBundleWindow;
  engine::Box _loadingTexturesAreaBounds;
  std::map<std::string, std::set<const engine::Image*>> _textureNameForImageUsages;
  std::set<std::pair<LibraryEventType, UserActionModel>> _sentAnalyticsEvents;
  bool _isSceneClosing = false;
};

}  // namespace KivoCore::Library
