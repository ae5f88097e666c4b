// The part of `CreativeManager` that fetches pictures, videos and sounds, and deletes old pictures.

#include "core/files/file_manager.h"
#include "core/utils/downloads.h"
#include "core/utils/loading.h"
#include "library/data/library_data_manager.h"
#include "marketing/analytics/analytics_manager.h"
#include "marketing/creative/creative_manager.h"
#include "marketing/creative/promotion_data.h"
#include "marketing/views/creative_media.h"

namespace KivoCore::Creative {
using namespace engine;
using namespace Serializable;
namespace {

/// The pictures that each scene's creatives used at its last visit.
struct TexturesState {
  struct SceneState {
    void Describe(Fields& fields) {
      fields.Add("sceneName", sceneName);
      fields.Add("textureNames", textureNames);
    }

    std::string sceneName;
    std::vector<std::string> textureNames;
  };

  void Describe(Fields& fields) { fields.Add("scenesStates", scenesStates); }

  // Finds the scene's entry or appends an empty one. The reference leads into scenesStates, so a
  // later call that appends may leave it dangling.
  std::vector<std::string>& Of(const std::string& scene) {
    const auto found = std::ranges::find(scenesStates, scene, &SceneState::sceneName);
    if (found == scenesStates.end()) return scenesStates.emplace_back(scene).textureNames;
    return found->textureNames;
  }

  std::vector<SceneState> scenesStates;
};

}  // namespace

// Fills two sets: _lastShowCreativesCallTextures with the pictures used now, and `keep` with those
// of a promotion's candidates. False means a promotion with nothing to promote, which the caller
// then skips.
bool CreativeManager::DownloadTextures(CreativeModel& model, TextureNames& keep) {
  const auto* data = model.As<CreativeDataSimpleBase>();
  if (!data) return true;  // A play-next widget fetches its own.
  if (const auto* games = model.As<CrossPromotionData>()) {
    DownloadTextureIfNeeded(games->badgeUrl, model, false);
  }

  // These frames serve creatives that promote nothing; a promotion replaces them below with those
  // of its choice.
  Promoted::Assets frames{data->widgetFrameUrl, data->popupFrameUrl};
  if (auto* promotion = model.As<PromotionData>()) {
    const std::vector<Promoted> candidates = promotion->Candidates();
    // The pictures of each candidate are kept, not just the chosen one's: if games A and B take
    // turns, those of B must survive the visit that shows A.
    for (const auto& [id, assets] : candidates) {
      for (const std::string& url : {assets.widget, assets.popup}) {
        if (!url.empty()) keep.insert(RemoteTexturesManager::Instance->GetTextureNameForUrl(url));
      }
    }
    if (candidates.empty() || !promotion->GetPromoted()) return false;
    frames = promotion->GetPromoted()->assets;
  }

  if (data->hasWidget) DownloadTextureIfNeeded(frames.widget, model, true);
  if (data->hasPopup) {
    for (const auto& url : {frames.popup, data->ctaButtonImageUrl, data->closeButtonImageUrl}) {
      DownloadTextureIfNeeded(url, model, true);
    }
  }
  return true;
}

void CreativeManager::DownloadTextureIfNeeded(const std::string& url, CreativeModel& model,
                                              bool isRequired) {
  if (!Utils::AssertIsValidUrl(url, isRequired)) return;
  const std::string name = DownloadTextureFirst(url);
  // The name counts as used even when no download is running; only a running one gives the model a
  // request to hold.
  _lastShowCreativesCallTextures.insert(name);
  if (auto request = RemoteTexturesManager::Instance->TryGetTextureDownloadRequestnProgress(name)) {
    model.textureRequests.push_back(std::move(request));
  }
}

// Compares the names stored at the scene's last visit with those of this one. With a and b stored
// and b and c in use, a is deleted unless a rotation or the library needs it, and b and c are
// stored for the next visit.
void CreativeManager::SetAsCurrentTexturesForThisScene(const TextureNames& textureNamesForThisScene,
                                                       const TextureNames& dontDeleteTextures) {
  TexturesState state = Utils::TryLoadSerializableClassFromPrefs<TexturesState>(TEXTURES_STATE_KEY)
                            .value_or(TexturesState());
  // This must be a reference into `state`, or the assignment below would not reach what is saved.
  std::vector<std::string>& names =
      state.Of(EnumName(Analytics::AnalyticsManager::Instance->CurrentSceneName()));
  for (const std::string& name : names) {
    if (textureNamesForThisScene.contains(name) || dontDeleteTextures.contains(name) ||
        Library::LibraryDataManager::Instance->RequiredTextureNames().contains(name)) {
      continue;
    }
    FileManager::instance->DeleteSharedTexture(name, false);
    // The name goes along with the file, or the picture would still count as downloaded after its
    // deletion.
    RemoteTexturesManager::Instance->RemoveTextureNameFromSuccededCollection(name);
  }
  names.assign(textureNamesForThisScene.begin(), textureNamesForThisScene.end());
  Prefs::SetText(TEXTURES_STATE_KEY, ToJsonText(state));
}

void CreativeManager::CreateVideoPlayerForCreativeModel(const CreativeModelPtr& model,
                                                        const std::string& videoUrl, bool mute) {
  // Indexing adds an empty Ref for a new model. A second call for the same model finds its player
  // and gives it the new URL instead of adding another.
  Ref<VideoPlayer>& player = _videoPlayers[model];
  if (!player) player = Object().Add<VideoPlayer>();
  player->loop = true;
  player->SetUrl(videoUrl);
  player->SetMute(mute);
  player->Prepare();
}

Ref<VideoPlayer> CreativeManager::GetVideoPlayerForCreativeModel(
    const CreativeModelPtr& model) const {
  if (_videoPlayers.contains(model)) return _videoPlayers.at(model);
  Utils::SystemLogError("No VideoPlayer found for this CreativeModel");
  return {};
}

void CreativeManager::DownloadAudioClipFromUrlIfNeeded(const std::string& url) {
  // A missing clip and the empty one of a failed download both test as false, so a failed URL is
  // tried again and a loaded one is not.
  if (TryGetAudioClipFromUrl(url).value_or(AudioClip())) return;
  // The insertion fails for a URL already on its way, which keeps two callers from downloading it
  // twice.
  if (!_audioClipUrlsInProgress.insert(url).second) return;
  // Success and failure share this, so the URL leaves the set in progress either way; otherwise a
  // failed one could not be tried again.
  const auto store = [this, url](AudioClip clip) {
    _audioClipUrlsInProgress.erase(url);
    _audioClips[url] = std::move(clip);
  };
  Start(Utils::DownloadAudioClip(url, store, [store] { store({}); }));
}

std::optional<AudioClip> CreativeManager::TryGetAudioClipFromUrl(const std::string& url) const {
  const auto found = _audioClips.find(url);
  return found == _audioClips.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace KivoCore::Creative
