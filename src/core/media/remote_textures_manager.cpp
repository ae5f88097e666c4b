#include "core/media/remote_textures_manager.h"

#include <algorithm>

#include "core/utils/downloads.h"
#include "core/utils/system_log.h"
#include "core/utils/text.h"
#include "engine/scene/scene_object.h"

namespace KivoCore {
namespace {
const engine::ComponentType<RemoteTexturesManager> kType;
}  // namespace

void RemoteTexturesManager::OnCreate() { engine::ClaimInstance(Instance, *this); }

std::string RemoteTexturesManager::GetTextureNameForUrl(const std::string& url) {
  if (url.empty()) {
    Utils::SystemLogError("url is null or empty!");
    return "";
  }
  std::string& name = _cachedTextureNames[url];
  if (name.empty()) name = "RT_" + Utils::CalculateMD5Hash(url);
  return name;
}

std::string RemoteTexturesManager::DownloadTextureIfNeeded(const std::string& url,
                                                           std::function<void(ResultType)> onFinish,
                                                           bool isSharedTexture) {
  std::string name = GetTextureNameForUrl(url);
  DownloadTextureIfNeededInternal({name, url, std::move(onFinish), isSharedTexture});
  return name;
}

void RemoteTexturesManager::DownloadTextureIfNeededInternal(TextureDownloadRequest wanted) {
  const bool inProgress = _textureDownloadsInProgress.contains(wanted.textureName);
  if (inProgress || wanted.textureName.empty()) {
    const ResultType result = inProgress ? ResultType::AlreadyInProgress : ResultType::Failure;
    if (wanted.onFinishAction) wanted.onFinishAction(result);
    return;
  }
  const auto request = std::make_shared<TextureDownloadRequest>(std::move(wanted));
  _textureDownloadsInProgress[request->textureName] = request;
  _textureDownloadRequestsQueue.push_back(request);
  if (!_isDownloadRequestsInQueueInProgress) Start(WorkThroughQueue());
}

engine::Routine RemoteTexturesManager::WorkThroughQueue() {
  _isDownloadRequestsInQueueInProgress = true;
  while (!_textureDownloadRequestsQueue.empty()) {
    if (_currentParallelDownloadsCount >= MAX_PARALLEL_DOWNLOADS) {
      co_await engine::NextFrame();
      continue;
    }
    const Request request = _textureDownloadRequestsQueue.front();
    _textureDownloadRequestsQueue.pop_front();
    ++_currentParallelDownloadsCount;
    Start(Utils::DownloadOrLoadTexture(
        request->textureName, request->url,
        [this, request](const std::string&) { Finish(*request, ResultType::Success); },
        [this, request] { Finish(*request, ResultType::Failure); }, request->isSharedTexture));
  }
  _isDownloadRequestsInQueueInProgress = false;
}

void RemoteTexturesManager::Finish(TextureDownloadRequest& request, ResultType result) {
  --_currentParallelDownloadsCount;
  request.isDone = true;
  request.isSuccess = result == ResultType::Success;
  if (request.isSuccess) _textureNamesSucceeded.insert(request.textureName);
  _textureDownloadsInProgress.erase(request.textureName);
  if (request.onFinishAction) request.onFinishAction(result);
}

std::string RemoteTexturesManager::RequestTexture(const std::string& url,
                                                  std::function<void(const std::string&)> assign,
                                                  std::function<void()> onFailure) {
  std::string name = GetTextureNameForUrl(url);
  Start(AwaitTexture(name, std::move(assign), std::move(onFailure)));
  return name;
}

engine::Routine RemoteTexturesManager::AwaitTexture(std::string textureName,
                                                    std::function<void(const std::string&)> assign,
                                                    std::function<void()> onFailure) {
  if (const auto request = TryGetTextureDownloadRequestnProgress(textureName)) {
    co_await engine::Until([&] { return request->isDone; });
  }
  if (_textureNamesSucceeded.contains(textureName)) {
    assign(textureName);
  } else if (onFailure) {
    onFailure();
  }
}

std::shared_ptr<const TextureDownloadRequest>
RemoteTexturesManager::TryGetTextureDownloadRequestnProgress(const std::string& textureName) const {
  const auto found = _textureDownloadsInProgress.find(textureName);
  return found == _textureDownloadsInProgress.end() ? nullptr : found->second;
}

void RemoteTexturesManager::PutOnTopOfTheDownloadRequestsQueueIfInQueue(
    const std::string& textureName) {
  auto& queue = _textureDownloadRequestsQueue;
  const auto found = std::ranges::find(queue, textureName, &TextureDownloadRequest::textureName);
  if (found != queue.end()) std::rotate(queue.begin(), found, found + 1);
}

void RemoteTexturesManager::StopAndDiscardAllDownloads() {
  StopRoutines();
  _textureDownloadRequestsQueue.clear();
  _textureDownloadsInProgress.clear();
  _textureNamesSucceeded.clear();
  _isDownloadRequestsInQueueInProgress = false;
  _currentParallelDownloadsCount = 0;
}

void RemoteTexturesManager::RemoveTextureNameFromSuccededCollection(
    const std::string& textureName) {
  _textureNamesSucceeded.erase(textureName);
}

}  // namespace KivoCore
