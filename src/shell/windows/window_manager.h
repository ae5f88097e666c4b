#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/settings/game_extra_settings.h"
#include "core/utils/timers.h"
#include "shell/windows/window.h"

namespace KivoCore {

class AndroidDialog;
class KivoNotification;
class ParentalGateDate;

/// Handlers of the back key, each answering whether it took care of it. All are called, and the
/// last one's answer counts. A handler goes with its host.
class BackHandlers {
 public:
  void Subscribe(const engine::Referable& host, std::function<bool()> handler);
  void Unsubscribe(const engine::Referable& host) { _event.Unsubscribe(host); }
  bool Ask() const;

 private:
  engine::Event<bool&> _event;
};

/// Hosts what pops up over the scenes, and outlives them. From back to front: the windows as they
/// were opened, the parental gate, the toast and the click blocker. It also handles the back key.
class WindowManager : public engine::Component {
 public:
  static inline engine::Ref<WindowManager> instance;
  /// Asked when nothing is open, ahead of the back map.
  static inline BackHandlers OnBackButtonAction;

  void Describe(engine::Fields& fields) override;

  /// From "KivoCore/Windows/". These give none for a missing template, which is logged, and while
  /// a window of that name exists.
  engine::Ref<Window> OpenWindow(const std::string& windowName);
  engine::Ref<Window> OpenWindowFromPath(const std::string& path,
                                         bool allowMultipleOfTheSameType = false);
  engine::Ref<Window> OpenWindowFromTemplate(const engine::Template& source,
                                             bool allowMultipleOfTheSameType = false);
  void OnWindowDestroyed(const Window& window);

  /// What the back key would close: the toast, the gate or the newest window.
  engine::Ref<engine::Component> GetActiveWindow();
  bool AreThereAnyVisibleWindows() const { return !_openWindows.empty(); }

  void ShowMessage(const std::string& title, const std::string& text,
                   const std::string& buttonText);
  void ShowErrorMessage(const std::string& text) { ShowMessage("Error", text, "OK"); }
  void ShowSuccessMessage(const std::string& text) { ShowMessage("Success", text, "OK"); }
  void OpenNotification(const std::string& massage);
  void ShowClickBlocker() { clickBlocker->Activate(); }
  void HideClickBlocker() { clickBlocker->Deactivate(); }
  void ShowAndroidDialog();

  /// Either may be empty. The gate outlives scenes, so capture a `Ref`, not `this`.
  void OpenPerentalControlWithAction(Action onRightAnswer, Action onWrongAnswer = {});
  void OpenWindowWithPerentalControl(const std::string& windowName);
  void OpenWindowWithPerentalControlFromPath(const std::string& path);
  engine::SceneObject& ParentalControlTransform() const;

  /// On the library's channel while that is open.
  static void PlaySound(const std::string& soundName);
  void PlayHideSound() const { PlaySound(prentelControlHideSoundName); }

  void AddNameBackScene(const Name_Back_Scene& entries);

  bool IsBackButtonEnable = true;

 private:
  void OnCreate() override;
  void OnFrame() override;
  bool CloseActiveWindow();
  void FollowBackMap();

  Name_Back_Scene nameBackScene;
  engine::Ref<KivoNotification> notification;
  engine::Ref<AndroidDialog> androidDialog;
  engine::Ref<engine::SceneObject> clickBlocker;
  std::string prentelControlPopUpSoundName;
  std::string prentelControlHideSoundName;
  std::vector<engine::Ref<Window>> _openWindows;
  engine::Ref<ParentalGateDate> _parentalGateDate;
};

}  // namespace KivoCore
