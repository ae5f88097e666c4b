// The corner buttons that lead to the parents' side of the app.

#include "cloud/parents/for_parents_manager.h"
#include "engine/motion/tweens.h"
#include "engine/ui/ui_group.h"
#include "shell/buttons/button_base.h"
#include "shell/windows/window_manager.h"

namespace KivoCore {
using namespace engine;

// Hands the scene change to the parental gate as its action, because `OpenScene` itself asks
// nothing.
class OpenForParentsButton : public ButtonBase {
  void OnClick() override {
    WindowManager::instance->OpenPerentalControlWithAction(
        ForParents::ForParentsManager::OpenScene);
  }
};

/// Slides into its place shortly after it is made.
class OpenConnectDevicesButton : public ButtonBase {
 public:
  void Describe(Fields& fields) override { fields.Add("_animateInOffset", _animateInOffset); }

 private:
  static constexpr float kSlideDelay = 0.5f, kSlideTime = 0.25f;  // seconds

  void OnCreate() override {
    ButtonBase::OnCreate();
    _canvasGroup = Object().Get<UiGroup>();
    // Invisible from the start, so that the button is not seen at its final place before
    // `OnFirstFrame` moves it away.
    _canvasGroup->alpha = 0;
  }

  void OnFirstFrame() override {
    // The laid-out place is the tween's target, so it must be read before the offset is added. The
    // slide waits 0.5 s and takes 0.25 s, so the button comes to rest 0.75 s after it is started.
    const Vec2 place = Object().Position();
    Object().SetPosition(place + _animateInOffset);
    Tweens::MoveTo(Object(), place, Tweens::Space::Local,
                   {.seconds = kSlideTime, .delay = kSlideDelay});
    // Shown one frame later, when the offset position is already set.
    Utils::ExecuteNextFrame(*this, [this] { _canvasGroup->alpha = 1; });
  }

  void OnClick() override { WindowManager::instance->OpenWindow("ConnectDevices"); }

  Vec2 _animateInOffset{0};
  Ref<UiGroup> _canvasGroup;
};

namespace {
const ComponentType<OpenForParentsButton> kForParents;
const ComponentType<OpenConnectDevicesButton> kConnectDevices;
}  // namespace

}  // namespace KivoCore
