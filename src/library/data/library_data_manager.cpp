/*
 * Keeps one library description current. The first frame loads the stored copy or the built-in
 * one, then a refresh routine asks the server for a newer one, queues the pictures and waits for
 * their results. A resume or a new holder of the shared files can start the refresh again, but not
 * while one is running. A reply's description is parsed and checked, made current through `Use`,
 * and stored in the preferences last.
 */
#include "library/data/library_data_manager.h"

#include "cloud/account/user.h"
#include "cloud/client/kivo_cloud_manager.h"
#include "core/files/android_file_manager.h"
#include "core/files/file_manager.h"
#include "core/media/remote_textures_manager.h"
#include "core/utils/loading.h"
#include "engine/base/clock.h"
#include "engine/data/json.h"
#include "library/data/library_response.h"
#include "shell/localization/localization_info.h"

namespace KivoCore::Library {
using namespace engine;
namespace {

const ComponentType<LibraryDataManager> kType;

constexpr const char* kBuiltInDescription = "KivoCore/Library/DefaultData/LibraryDefaultJson";

// An empty stored value counts as no difference, so requests made before a description was first
// accepted don't report a change of settings.
bool DiffersFromStored(const char* key, const std::string& code) {
  const std::string stored = Prefs::GetText(key);
  return !stored.empty() && stored != code;
}

}  // namespace

LibraryData& CurrentLibrary() {
  LibraryData* data = LibraryDataManager::Instance->CurrentData().get();
  if (!data) throw DataError("No library description is loaded");
  return *data;
}

void LibraryDataManager::OnCreate() {
  if (!ClaimInstance(Instance, *this)) return;
  LibrarySource::Current = this;
  AndroidFileManager::OnChangedSavingFilesAppsPackageAction.Subscribe(
      *this, &LibraryDataManager::OnAndroidChangedSavingFilesAppsPackage);
}

void LibraryDataManager::OnFirstFrame() {
  LoadCachedOrDefaultData();
  DownloadEverythingIfNeeded();
}

void LibraryDataManager::OnGameResume() {
  // Games may have been installed or removed while the app was away, so the device is asked
  // afresh.
  _cachedIsGameInstalled.clear();
  _cachedInstalledGames.reset();
  const double waited = Clock::RealTime() - _lastDownloadEverythingCallTime;
  // A resume 600 seconds after the last refresh began starts another one only if there is no
  // description or a picture failed; from 1800 seconds on it does so in any case.
  if (!_currentData || _textureDownloadsFailureCount > 0 ||
      waited >= ALLOW_DOWNLOAD_EVENRYTHING_AGAIN_AFTER_DURATION) {
    DownloadEverythingIfNeeded();
  }
}

// The pictures must land with the new holder of the shared files.
void LibraryDataManager::OnAndroidChangedSavingFilesAppsPackage() {
  Utils::SystemLog("LibraryDataManagter OnAndroidChangedSavingFilesAppsPackage");
  FileManager::instance->StopAndDiscardAllAsyncOperations();
  RemoteTexturesManager::Instance->StopAndDiscardAllDownloads();
  // Must come before the restart: a refresh that still counts as running would make
  // `DownloadEverythingIfNeeded` return without doing anything.
  StopRoutines();
  DownloadEverythingIfNeeded();
}

std::optional<int64_t> LibraryDataManager::PublishTimestamp() const {
  return _currentData ? std::optional<int64_t>(_currentData->publishTimestamp) : std::nullopt;
}

std::optional<std::string> LibraryDataManager::DateModified() const {
  return _currentData ? std::optional(_currentData->dateModified) : std::nullopt;
}

void LibraryDataManager::LoadCachedOrDefaultData() {
  // A new build starts from its own description.
  if (const int build = ThisGame().bundleVersionCode;
      build != Prefs::GetInt(Keys::LAST_BUILD_NUMBER)) {
    Prefs::Remove(Keys::DATA);
    Prefs::SetInt(Keys::LAST_BUILD_NUMBER, build);
  }
  auto data = Utils::TryLoadSerializableClassFromPrefs<LibraryData>(Keys::DATA);
  if (!data) data = Utils::TryLoadSerializableClassFromResources<LibraryData>(kBuiltInDescription);
  // False lets the featured game's rotation go on from its stored index and time; a downloaded
  // description passes true and starts it over.
  if (data) Use(std::move(*data), false);

  _isGameInReview = Prefs::GetInt(Keys::IS_GAME_IN_REVIEW, 1) == 1;
  _shouldSendAnalyticsEvents = Prefs::GetInt(Keys::SHOULD_SEND_ANALYTICS_EVENTS) == 1;
  PrintGameModeInfo(true);
}

void LibraryDataManager::Use(LibraryData data, bool ignoreTimers) {
  // Made current before `Init` runs, because building the sections asks the manager for the
  // installed games, and it finds those through `_currentData`.
  _currentData = std::make_shared<LibraryData>(std::move(data));
  _currentData->Init(ignoreTimers);
}

void LibraryDataManager::DownloadEverythingIfNeeded() {
  if (IsDownloadEverythingInProgress()) return;
  _lastDownloadEverythingCallTime = Clock::RealTime();
  _refresh = Start(DownloadEverything());
}

Routine LibraryDataManager::DownloadEverything() {
  co_await Until(KivoCloud::User::CanUseCloud);
  // Taken before the request, so that the end of the pass can tell whether another description has
  // come in.
  const std::optional<std::string> dateBefore = DateModified();
  co_await DownloadJson();

  // Reset before anything is queued, as each download then adds to the one count and its callback
  // may add to the other.
  _textureDownloadsInProgressCount = _textureDownloadsFailureCount = 0;
  if (!_currentData) co_return;
  DownloadGamesTexturesIfNeeded();
  _isReady = true;
  co_await Until([this] { return _textureDownloadsInProgressCount <= 0; });

  // The stored list still names the previous pictures here, and the deletion compares it with the
  // new set. Storing the new names first would leave nothing to delete.
  if (DateModified() != dateBefore) DeleteUnusedTexturesIfNeeded();
  StoreRequiredTextureNames();
}

Routine LibraryDataManager::DownloadJson() {
  const auto [language, country] = LocalizationInfo::GetLanguageCodeAndCountryCode();
  Json request = Json::object();
  if (DiffersFromStored(Keys::LAST_LANGUAGE_REQUEST, language) ||
      DiffersFromStored(Keys::LAST_COUNTRY_REQUEST, country)) {
    request["did_user_change_settings"] = "1";
  }
  request["language_code"] = language;
  request["country_code"] = country;
  if (_currentData) request["date_modified"] = _currentData->dateModified;

  // Shared, as the reply is still handled when this pass was abandoned.
  const auto answered = std::make_shared<bool>(false);
  KivoCloud::KivoCloudManager::Instance->SendOperation(
      "get_library", {{"library_data", std::move(request)}},
      [self = Ref(*this), answered, language, country](const std::string& text) {
        *answered = true;
        // The manager may be gone when the reply arrives, so the callback holds a `Ref` and tests
        // it.
        if (self) self->OnReply(LibraryResponse(text), language, country);
      });
  co_await Until([answered] { return *answered; });
}

void LibraryDataManager::OnReply(const LibraryResponse& reply, const std::string& language,
                                 const std::string& country) {
  reply.Log();
  if (reply.IsResultOk()) {
    // Stored only after it was accepted, so a description that can't be used doesn't replace the
    // last good copy. The language and country are the ones that were sent, even if the settings
    // have changed since.
    if (!reply.isAlreadyUpToDate && Accept(reply.libraryJson)) {
      Prefs::SetText(Keys::DATA, reply.libraryJson);
      Prefs::SetText(Keys::LAST_LANGUAGE_REQUEST, language);
      Prefs::SetText(Keys::LAST_COUNTRY_REQUEST, country);
    }
    // The flags are taken from any OK reply, also when the description is up to date or was
    // refused.
    _isGameInReview = reply.isGameInReview;
    _shouldSendAnalyticsEvents = reply.shouldSendAnalyticsEvents;
    Prefs::SetInt(Keys::IS_GAME_IN_REVIEW, _isGameInReview);
    Prefs::SetInt(Keys::SHOULD_SEND_ANALYTICS_EVENTS, _shouldSendAnalyticsEvents);
  }
  PrintGameModeInfo(false);
}

bool LibraryDataManager::Accept(const std::string& libraryJson) {
  auto data = Utils::TryLoadSerializableClassFromString<LibraryData>(libraryJson);
  // The next request sends this date for the server to compare, so a description without one is
  // refused even if it parses.
  if (!data || data->dateModified.empty()) {
    Utils::SystemLogError(data ? "libraryData.dateModified is null or empty!"
                               : "Failed to parse libraryJson[" + libraryJson + "]");
    return false;
  }
  Utils::SystemLog(fmt::format("Downloaded new library json! cms_version[{}] dateModified[{}]",
                               data->cmsVersion, data->dateModified));
  Use(std::move(*data), true);
  return true;
}

void LibraryDataManager::PrintGameModeInfo(bool isLocal) const {
  Utils::SystemLog(fmt::format("GameInfo: {}\nR: {}\nA: {}\n", isLocal ? "Local" : "Remote",
                               _isGameInReview ? "True" : "False",
                               _shouldSendAnalyticsEvents ? "True" : "False"));
}

}  // namespace KivoCore::Library
