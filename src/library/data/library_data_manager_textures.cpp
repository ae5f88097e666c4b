// The part of `LibraryDataManager` that keeps the description's pictures on the device.

#include "core/files/file_manager.h"
#include "core/media/remote_textures_manager.h"
#include "core/utils/loading.h"
#include "engine/data/json.h"
#include "library/data/library_data_manager.h"

namespace KivoCore::Library {

// The cache serves its queue in order, so what the library shows first is asked for first.
void LibraryDataManager::DownloadGamesTexturesIfNeeded() {
  // Filled again by the downloads queued below; the set then decides which old pictures are
  // deleted and becomes the next stored list.
  _requiredTextureNames.clear();
  const std::vector<LibrarySection>& sections = _currentData->regularStructure.sections;
  // This may take a rotation step, which refills the related rows, so it comes before the rows are
  // searched for the sort order. It can also be null.
  const LibraryGame* featured = _currentData->GetFeaturedGame();

  std::vector<const LibraryGame*> others;
  for (const LibraryGame& game : _currentData->games) {
    if (&game != featured) others.push_back(&game);
  }
  // The keys compare element by element, with false before true. With three rows, a game found
  // only in the second has {true, false, true}: after {false, true, true} from the first row,
  // before {true, true, false} from the third.
  OrderBy(others, [&](const LibraryGame* game) {
    std::vector<bool> missingFromRow;
    missingFromRow.reserve(sections.size());
    for (const LibrarySection& row : sections) {
      missingFromRow.push_back(!row.ContainsGame(game->id));
    }
    return missingFromRow;
  });

  const auto download = [this](const auto&... urls) { (DownloadTextureIfNeeded(urls), ...); };
  if (featured) {
    download(featured->coverPhotoUrl, featured->regularUrl, featured->roundUrl, featured->iconUrl);
  }
  // Two passes, so that the regular and round pictures of these games are queued ahead of their
  // icons and covers.
  for (const LibraryGame* game : others) download(game->regularUrl, game->roundUrl);
  for (const LibraryGame* game : others) download(game->iconUrl, game->coverPhotoUrl);
  for (const LibrarySection& section : sections) download(section.iconUrl);
}

void LibraryDataManager::DownloadTextureIfNeeded(const std::string& url) {
  if (Utils::Trimmed(url).empty()) return;
  // Counted before the call, so the number stays right even if the callback runs before the call
  // returns.
  ++_textureDownloadsInProgressCount;
  _requiredTextureNames.insert(RemoteTexturesManager::Instance->DownloadTextureIfNeeded(
      url,
      [self = engine::Ref(*this)](ResultType result) {
        if (!self) return;
        // A failure lowers this count too, so the refresh doesn't wait for ever on a broken
        // picture; the failure count makes the next resume try again.
        --self->_textureDownloadsInProgressCount;
        if (result == ResultType::Failure) ++self->_textureDownloadsFailureCount;
      },
      true));
}

void LibraryDataManager::DeleteUnusedTexturesIfNeeded() const {
  // With an empty set each stored name would look unused, and the whole previous collection would
  // be deleted.
  if (_requiredTextureNames.empty()) {
    return Utils::SystemLogError("_requiredTextureNames.Count == 0");
  }
  const std::string stored = engine::Prefs::GetText(Keys::LAST_REQUIRED_TEXTURE_NAMES);
  if (stored.empty()) return;
  engine::Json lastNames;
  try {
    lastNames = engine::ParseJson(stored);
  } catch (const engine::DataError& error) {
    Utils::SystemLogError(
        fmt::format("Failed to deserialize lastRequiredTextureNamesString[{}] Exception: {}",
                    stored, error.what()));
  }
  // Also ends the method after a parse failure, when `lastNames` still has its default null value.
  if (!lastNames.is_array()) return;
  for (const engine::Json& entry : lastNames) {
    const auto* name = entry.get_ptr<const std::string*>();
    // With stored names a and b, and b and c required now, only a is deleted.
    if (!name || _requiredTextureNames.contains(*name)) continue;
    FileManager::instance->DeleteSharedTexture(*name, false);
    RemoteTexturesManager::Instance->RemoveTextureNameFromSuccededCollection(*name);
  }
}

void LibraryDataManager::StoreRequiredTextureNames() const {
  engine::Prefs::SetText(Keys::LAST_REQUIRED_TEXTURE_NAMES,
                         engine::WireText(_requiredTextureNames));
}

}  // namespace KivoCore::Library
