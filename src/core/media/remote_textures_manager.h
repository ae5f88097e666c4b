#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/component.h"

namespace KivoCore {

enum class ResultType { Success, Failure, AlreadyInProgress };

struct TextureDownloadRequest {
  std::string textureName;
  std::string url;
  std::function<void(ResultType)> onFinishAction;
  bool isSharedTexture = false;
  bool isDone = false;
  bool isSuccess = false;
};

/// Downloads images into the file manager, in the order asked for and a few at a time. An image's
/// name comes from its address alone, so what one of the maker's apps fetched serves them all.
///
/// Callbacks may run inside the call, or long after it: they capture a `Ref`, not `this`.
class RemoteTexturesManager : public engine::Component {
 public:
  static constexpr int MAX_PARALLEL_DOWNLOADS = 10;
  static inline engine::Ref<RemoteTexturesManager> Instance;

  /// "RT_" and the address's MD5 digest.
  std::string GetTextureNameForUrl(const std::string& url);

  /// Gives the texture's name. `onFinish` may be empty; while that image is under way already, it
  /// hears only `AlreadyInProgress`.
  std::string DownloadTextureIfNeeded(const std::string& url,
                                      std::function<void(ResultType)> onFinish,
                                      bool isSharedTexture);
  /// Gives the texture's name, and waits for its download without starting one. An image that
  /// nobody asked for in this run is a failure.
  std::string RequestTexture(const std::string& url, std::function<void(const std::string&)> assign,
                             std::function<void()> onFailure);

  /// Null unless it waits or downloads.
  std::shared_ptr<const TextureDownloadRequest> TryGetTextureDownloadRequestnProgress(
      const std::string& textureName) const;
  void PutOnTopOfTheDownloadRequestsQueueIfInQueue(const std::string& textureName);
  /// None of their callbacks comes, and what succeeded is forgotten.
  void StopAndDiscardAllDownloads();
  void RemoveTextureNameFromSuccededCollection(const std::string& textureName);

 private:
  using Request = std::shared_ptr<TextureDownloadRequest>;

  void OnCreate() override;
  void DownloadTextureIfNeededInternal(TextureDownloadRequest wanted);
  engine::Routine WorkThroughQueue();
  void Finish(TextureDownloadRequest& request, ResultType result);
  engine::Routine AwaitTexture(std::string textureName,
                               std::function<void(const std::string&)> assign,
                               std::function<void()> onFailure);

  std::deque<Request> _textureDownloadRequestsQueue;
  /// By name: those that wait, and those that download.
  std::map<std::string, Request> _textureDownloadsInProgress;
  std::set<std::string> _textureNamesSucceeded;
  std::map<std::string, std::string> _cachedTextureNames;
  bool _isDownloadRequestsInQueueInProgress = false;
  int _currentParallelDownloadsCount = 0;
};

}  // namespace KivoCore
