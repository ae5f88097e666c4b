#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "cloud/client/library_source.h"
#include "engine/scene/component.h"
#include "library/description/library_data.h"

namespace KivoCore::Library {

class LibraryResponse;

/// Owns the library's description: loads it, refreshes it from the server and fetches its pictures
/// ahead. It also knows which of its games are installed, and opens them.
class LibraryDataManager : public engine::Component, public KivoCloud::LibrarySource {
 public:
  struct Keys {
    static constexpr const char* DATA = "KivoCore_Library_Data";
    static constexpr const char* LAST_LANGUAGE_REQUEST = "KivoCore_Library_LastLanguageCodeRequest";
    static constexpr const char* LAST_COUNTRY_REQUEST = "KivoCore_Library_LastCountryCodeRequest";
    static constexpr const char* IS_GAME_IN_REVIEW = "KivoCore_Library_IsGameInReview";
    static constexpr const char* SHOULD_SEND_ANALYTICS_EVENTS =
        "KivoCore_Library_ShouldSendAnalyticsEvents";
    static constexpr const char* LAST_REQUIRED_TEXTURE_NAMES =
        "KivoCore_Library_LastRequiredTextureNames";
    static constexpr const char* LAST_BUILD_NUMBER = "KivoCore_Library_LastBuildNumber";
  };
  static constexpr double ALLOW_DOWNLOAD_EVENRYTHING_AGAIN_AFTER_DURATION = 1800;  // seconds
  static inline engine::Ref<LibraryDataManager> Instance;

  /// Null until the first frame, and when there is no description at all.
  const std::shared_ptr<LibraryData>& CurrentData() const { return _currentData; }
  /// The server was asked, whatever it said, and a description's pictures are on their way.
  bool IsReady() const { return _isReady; }
  bool IsDownloadEverythingInProgress() const { return _refresh.Running(); }
  bool IsGameInReview() const { return _isGameInReview; }
  bool ShouldSendAnalyticsEvents() const { return _shouldSendAnalyticsEvents; }
  /// The shared textures that the description needs.
  const std::set<std::string>& RequiredTextureNames() const { return _requiredTextureNames; }
  std::optional<int64_t> PublishTimestamp() const override;
  const LibraryGame* GetCurrentGame() const;

  // The device's answers are remembered until the next resume.
  /// True for the running game, false for a bundle.
  bool IsGameInstalled(int gameId) const;
  /// It has members, and all are installed.
  bool IsGameBundleInstalled(int gameBundleId) const;
  std::vector<int> GetInstalledGames() const override;
  int GetInstalledGamesCount() const { return static_cast<int>(FindInstalledGames().size()); }

  /// Launches an installed game, and opens the store page of any other. `onFinish` may be empty; it
  /// may also run after its caller is gone, so it captures a `Ref`.
  void OpenGame(int gameId, bool ifOpenStoreShowParentalGate,
                std::function<void(bool)> onFinish) const;

  void OnGameResume();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAndroidChangedSavingFilesAppsPackage();

  void LoadCachedOrDefaultData();
  void DownloadEverythingIfNeeded();
  engine::Routine DownloadEverything();
  engine::Routine DownloadJson();
  void OnReply(const LibraryResponse& reply, const std::string& language,
               const std::string& country);
  bool Accept(const std::string& libraryJson);
  void Use(LibraryData data, bool ignoreTimers);
  std::optional<std::string> DateModified() const;
  void PrintGameModeInfo(bool isLocal) const;

  void DownloadGamesTexturesIfNeeded();
  void DownloadTextureIfNeeded(const std::string& url);
  void DeleteUnusedTexturesIfNeeded() const;
  void StoreRequiredTextureNames() const;

  const LibraryGame* FindGame(int gameId) const;
  std::vector<int> FindInstalledGames() const;

  std::shared_ptr<LibraryData> _currentData;
  bool _isReady = false;
  bool _isGameInReview = true;
  bool _shouldSendAnalyticsEvents = false;

  engine::RoutineHandle _refresh;
  double _lastDownloadEverythingCallTime = 0;
  int _textureDownloadsInProgressCount = 0;
  int _textureDownloadsFailureCount = 0;
  std::set<std::string> _requiredTextureNames;

  mutable std::map<int, bool> _cachedIsGameInstalled;
  mutable std::optional<std::vector<int>> _cachedInstalledGames;
};

/// The description in use. Throws when there is none: wait for `LibraryDataManager::IsReady`.
LibraryData& CurrentLibrary();

}  // namespace KivoCore::Library
