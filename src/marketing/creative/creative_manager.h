#pragma once

#include <map>
#include <set>

#include "engine/media/audio_clip.h"
#include "engine/media/video_player.h"
#include "marketing/creative/creative_model.h"
#include "shell/windows/window.h"

namespace KivoCore::Creative {

/// Puts the creatives of the server's answers on screen: as widgets in the corners, or opened by
/// themselves, one at a time and within a budget. Every scene load removes them all.
class CreativeManager : public engine::Component {
 public:
  struct Keys {
    static constexpr const char* BASE_DATA = "KivoCore_Creative_BaseData";
    static constexpr const char* LAST_BUILD_NUMBER = "KivoCore_Creative_LastBuildNumber";
    static constexpr const char* LAST_LANGUAGE_REQUEST =
        "KivoCore_Creative_LastLanguageCodeRequest";
  };
  static constexpr const char* TEXTURES_STATE_KEY = "KivoCore_Creative_TexturesState";
  static inline engine::Ref<CreativeManager> Instance;

  /// Kept between runs of the same build.
  void SetBaseData(const CreativeBaseData& baseData);
  /// What the server needs to choose creatives for this device.
  engine::Json GetLocalInfoForAnalytics() const;

  /// Once the scene's corner buttons are ready.
  void ShowCreatives(const std::vector<CreativeModelPtr>& models);
  /// Moves each widget that waits in a second slot to the first, when that has become free.
  static void FixWidgetsAreasIfNeeded();
  void ClearCurrentCreatives();

  void OnCreativeViewCreated(CreativeView& view);
  void OnCreativeViewDestroy(const CreativeView& view);

  // For templates with a `CreativeVideoComponent` or a `CreativeAudioComponent`.
  /// It loops, and starts preparing at once.
  void CreateVideoPlayerForCreativeModel(const CreativeModelPtr& model, const std::string& videoUrl,
                                         bool mute);
  engine::Ref<engine::VideoPlayer> GetVideoPlayerForCreativeModel(
      const CreativeModelPtr& model) const;
  void DownloadAudioClipFromUrlIfNeeded(const std::string& url);
  /// None until a download has ended, and an empty clip when it failed.
  std::optional<engine::AudioClip> TryGetAudioClipFromUrl(const std::string& url) const;

  CreativeBaseData CurrentBaseData;
  /// How many creatives may open by themselves during one visit of a scene.
  int MaxAutoPopsAmount = 0;

 private:
  using TextureNames = std::set<std::string>;

  void OnCreate() override;
  void LoadCachedBaseData();

  bool HasAutoPopsLeft() const { return _autoPopsCounter < MaxAutoPopsAmount; }
  void ShowAutoPop(const CreativeModelPtr& model);
  void OnWindowDestroy(Window& window);

  /// False when it has nothing to show. `keep` gains the pictures that a rotation may come to.
  bool DownloadTextures(CreativeModel& model, TextureNames& keep);
  void DownloadTextureIfNeeded(const std::string& url, CreativeModel& model, bool isRequired);
  /// Deletes what the last visit of this scene used, unless something still needs it.
  static void SetAsCurrentTexturesForThisScene(const TextureNames& textureNamesForThisScene,
                                               const TextureNames& dontDeleteTextures);

  std::vector<engine::Ref<CreativeView>> _creativeViews;
  /// The one that is open, then those that wait.
  std::vector<CreativeModelPtr> _currentAutoPopsQueue;
  int _autoPopsCounter = 0;
  TextureNames _lastShowCreativesCallTextures;
  std::map<CreativeModelPtr, engine::Ref<engine::VideoPlayer>> _videoPlayers;
  std::map<std::string, engine::AudioClip> _audioClips;
  std::set<std::string> _audioClipUrlsInProgress;
};

}  // namespace KivoCore::Creative
