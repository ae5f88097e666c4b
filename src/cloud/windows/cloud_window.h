#pragma once

#include <string>

#include "cloud/client/kivo_cloud_manager.h"
#include "core/utils/timers.h"
#include "shell/windows/window_manager.h"

namespace KivoCore {

/// The base of the parents' windows: they close at once, and most send one request.
class CloudWindow : public Window {
 public:
  void CloseWindow() override;

 protected:
  /// What a reply means to the user.
  struct Outcome {
    /// The window has done its job.
    bool done = false;
    /// At most one of them is shown.
    std::string error, success;
  };
  static constexpr const char* kUnknownError = "Unknown Error";

  static KivoCloud::KivoCloudManager& Cloud() { return *KivoCloud::KivoCloudManager::Instance; }
  /// Shrinks a body that was laid out for a tall phone.
  static void FitToScreen(engine::SceneObject& body);

  void WhenCloudIsFree(Action action) { Cloud().TryPerformUserAction(*this, std::move(action)); }

  /// Puts the click blocker up, and gives the reply's callback, which takes it down and acts on the
  /// outcome. The back key may close the window meanwhile; the user is still told.
  template <class Reply>
  KivoCloud::KivoCloudManager::Callback<Reply> BlockUntilReply(Outcome (*judge)(const Reply&)) {
    WindowManager::instance->ShowClickBlocker();
    return [self = engine::Ref(*this), judge](const Reply& reply) { Conclude(self, judge(reply)); };
  }
  virtual void OnDone() { CloseWindow(); }

 private:
  static void Conclude(const engine::Ref<CloudWindow>& window, const Outcome& outcome);
};

}  // namespace KivoCore
