/*
 * Opens windows from templates as children of its own object, keeps them in `_openWindows` with
 * the oldest first, and routes the back key. A window joins the list once it is opened, and leaves
 * it through `OnWindowDestroyed`, which its own `OnDestroy` calls. The parental gate is spawned
 * once at creation, and its place among the children marks where new windows go. A back press
 * tries the active window, then `OnBackButtonAction`, then the back map.
 */
#include "shell/windows/window_manager.h"

#include "core/utils/loading.h"
#include "core/utils/screen_shape.h"
#include "engine/input.h"
#include "shell/library_link.h"
#include "shell/scenes/screen_loader.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/android_dialog.h"
#include "shell/windows/kivo_notification.h"
#include "shell/windows/message.h"
#include "shell/windows/parental_gate_date.h"

namespace KivoCore {
using namespace engine;
namespace {

const ComponentType<WindowManager> kType;

constexpr const char* kWindowsFolder = "KivoCore/Windows/";

// What depends on the screen's shape: the reference size and match value for the UI root, and the
// gate's template. The two constants swap width and height, and their match values mirror each
// other, 0.95 against 0.05.
struct Orientation {
  Vec2 reference;
  float match;
  const char* gate;
};
constexpr Orientation kLandscape{{2048, 945}, 0.95f, "KivoCore/Windows/ParentalGateDate_Landscape"};
constexpr Orientation kPortrait{{945, 2048}, 0.05f, "KivoCore/Windows/ParentalGateDate_Portrait"};

}  // namespace

void BackHandlers::Subscribe(const Referable& host, std::function<bool()> handler) {
  // A plain assignment, so answers of true and then false make `Ask` return false. Without a
  // handler the flag stays false, and the back map gets its turn.
  _event.Subscribe(host, [handler = std::move(handler)](bool& handled) { handled = handler(); });
}

bool BackHandlers::Ask() const {
  bool handled = false;
  _event.Raise(handled);
  return handled;
}

void WindowManager::Describe(Fields& fields) {
  fields.Add("nameBackScene", nameBackScene);
  fields.Add("notification", notification);
  fields.Add("androidDialog", androidDialog);
  fields.Add("clickBlocker", clickBlocker);
  fields.Add("prentelControlPopUpSoundName", prentelControlPopUpSoundName);
  fields.Add("prentelControlHideSoundName", prentelControlHideSoundName);
}

void WindowManager::OnCreate() {
  if (!ClaimInstance(instance, *this)) return;
  const Orientation& orientation = Utils::IsLandscape() ? kLandscape : kPortrait;
  Object().Get<UiRoot>()->SetReference(orientation.reference, orientation.match);

  SceneObject& gate = Utils::LoadFromResources<Template>(orientation.gate).Spawn(Object());
  // Behind the toast and the click blocker. It starts inactive, since `GetActiveWindow` takes an
  // active gate for one that is being shown.
  gate.SetSiblingIndex(0);
  gate.Deactivate();
  _parentalGateDate = gate.Get<ParentalGateDate>();
}

Ref<Window> WindowManager::OpenWindow(const std::string& windowName) {
  return OpenWindowFromPath(kWindowsFolder + windowName);
}

Ref<Window> WindowManager::OpenWindowFromPath(const std::string& path,
                                              bool allowMultipleOfTheSameType) {
  const Template source = Template::Load(path);
  if (source) return OpenWindowFromTemplate(source, allowMultipleOfTheSameType);
  Utils::SystemLogError("Window is null for path[" + path + "]");
  return {};
}

Ref<Window> WindowManager::OpenWindowFromTemplate(const Template& source,
                                                  bool allowMultipleOfTheSameType) {
  if (!source) {
    Utils::SystemLogError("The window's template is missing!");
    return {};
  }
  // Goes by the object's name, not its type, and logs nothing. A window that still plays its
  // closing animation exists, and so still blocks a second one.
  if (!allowMultipleOfTheSameType && Object().Find(source.Name())) return {};

  // Built outside the tree: if it holds no `Window`, `built` drops it on return and it never
  // becomes a child.
  std::unique_ptr<SceneObject> built = source.Build();
  Ref<Window> window = built->Get<Window>();
  if (!window) {
    Utils::SystemLogError("Window is null for path[" + source.Path() + "]");
    return {};
  }
  // Takes the gate's index and so pushes the gate forward. With the gate at 2, the window gets 2
  // and the gate 3, which puts each new window in front of the older ones but behind the gate.
  Object().Adopt(std::move(built)).SetSiblingIndex(ParentalControlTransform().SiblingIndex());
  // Subscribers to the open event run before the window is in the list, so `GetActiveWindow` does
  // not give it to them yet.
  window->OnWindowOpen();
  _openWindows.push_back(window);
  return window;
}

void WindowManager::OnWindowDestroyed(const Window& window) { std::erase(_openWindows, &window); }

Ref<Component> WindowManager::GetActiveWindow() {
  // From front to back, so that the back key closes what covers the rest.
  if (notification->Object().Active()) return notification;
  if (ParentalControlTransform().Active()) return _parentalGateDate;
  std::erase_if(_openWindows, [](const Ref<Window>& window) { return !window; });
  return _openWindows.empty() ? nullptr : _openWindows.back();
}

void WindowManager::ShowMessage(const std::string& title, const std::string& text,
                                const std::string& buttonText) {
  // A message that is already open is not replaced: `OpenWindow` then gives none, and the new text
  // ends in the log line below.
  if (const Ref<Message> message = OpenWindow("Message").As<Message>()) {
    message->SetMessage(title, text, buttonText);
  } else {
    Utils::SystemLogError("messageWindow is null!");
  }
}

void WindowManager::OpenNotification(const std::string& massage) {
  PlaySound(prentelControlPopUpSoundName);
  notification->Show(massage);
}

void WindowManager::ShowAndroidDialog() { androidDialog->ShowDialog(); }

void WindowManager::OpenPerentalControlWithAction(Action onRightAnswer, Action onWrongAnswer) {
  PlaySound(prentelControlPopUpSoundName);
  _parentalGateDate->Init(std::move(onRightAnswer), std::move(onWrongAnswer));
}

void WindowManager::OpenWindowWithPerentalControl(const std::string& windowName) {
  OpenWindowWithPerentalControlFromPath(kWindowsFolder + windowName);
}

void WindowManager::OpenWindowWithPerentalControlFromPath(const std::string& path) {
  // `this` may be captured here because the gate is a child of the manager's object and goes with
  // it.
  OpenPerentalControlWithAction([this, path] { OpenWindowFromPath(path); });
}

SceneObject& WindowManager::ParentalControlTransform() const { return _parentalGateDate->Object(); }

void WindowManager::PlaySound(const std::string& soundName) {
  const int channel = library_link.is_scene_open() ? SoundManager::kLibraryChannel : 0;
  SoundManager::instance->Play(soundName, 1, 1, channel);
}

void WindowManager::AddNameBackScene(const Name_Back_Scene& entries) {
  nameBackScene.insert(entries.begin(), entries.end());
}

void WindowManager::OnFrame() {
  if (!Input::KeyWentDown(Key::Back)) return;
  // A press at such a time is dropped, not kept for later.
  if (!IsBackButtonEnable || ScreenLoader::instance->IsLoadingScreen()) return;
  if (!CloseActiveWindow() && !OnBackButtonAction.Ask()) FollowBackMap();
}

bool WindowManager::CloseActiveWindow() {
  const Ref<Component> active = GetActiveWindow();
  if (const auto toast = active.As<KivoNotification>()) toast->CloseWindow();
  // The gate is no `Window`, hence the casts; closing it counts as the wrong answer.
  if (const auto gate = active.As<ParentalGateDate>()) gate->OnTapClose();
  if (const auto window = active.As<Window>()) window->CloseWindow();
  return bool(active);
}

void WindowManager::FollowBackMap() {
  const auto entry = nameBackScene.find(Scenes::Active().Name());
  if (entry == nameBackScene.end()) return;
  const BackSceneLoadConfig& back = entry->second;
  // A reserved value and not a scene's name. It is tested first, so `withAnimation` has no effect
  // on it.
  if (back.backScene == "AndroidDialog") {
    ShowAndroidDialog();
  } else if (back.withAnimation) {
    ScreenLoader::instance->MoveToScene(back.backScene, ScreenTransitionDirection::Left,
                                        ScreenLoader::kSlideSeconds, ScreenTransition::Slide);
  } else {
    Scenes::Load(back.backScene);
  }
}

}  // namespace KivoCore
