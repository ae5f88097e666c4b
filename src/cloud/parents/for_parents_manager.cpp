/*
 * Runs the parents area as a scene of its own. `OpenScene` keeps the active scene's name in a
 * static before it loads the area, and `CloseScene`, which the back key also calls, loads that
 * scene again. In between, the entries either open a window directly or first go through the cloud
 * manager's `TryPerformUserAction`. The account panel is set from `User` on the first frame, after
 * a sync and after a logout.
 */
#include "cloud/parents/for_parents_manager.h"

#include "cloud/account/user.h"
#include "cloud/client/kivo_cloud_manager.h"
#include "core/utils/screen_shape.h"
#include "core/utils/system_log.h"
#include "engine/scene/scenes.h"
#include "shell/library_link.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/window_manager.h"

namespace KivoCore::ForParents {
using namespace engine;
using KivoCloud::User;
namespace {

const ComponentType<ForParentsMyAccount> kMyAccount;
const ComponentType<ForParentsManager> kManager;

constexpr float kAboutTravel = 4000;  // units, over the whole scroll range
constexpr Vec2 kCatOnLandscapeTablet{-502, -1247};
constexpr float kCatScaleOnLandscapeTablet = 0.5309594f;

}  // namespace

void ForParentsMyAccount::Describe(Fields& fields) {
  fields.Add("_acitiveIfSignedUser", _acitiveIfSignedUser);
  fields.Add("_acitiveIfAnonUser", _acitiveIfAnonUser);
  fields.Operation("ManageDevices", this, &ForParentsMyAccount::ManageDevices);
}

void ForParentsMyAccount::RefreshView() {
  // Both lines ask the same question, one of them negated, so exactly one face is active after a
  // refresh.
  _acitiveIfSignedUser->Activate(User::IsSignedUser());
  _acitiveIfAnonUser->Activate(!User::IsSignedUser());
}

void ForParentsMyAccount::ManageDevices() { WindowManager::instance->OpenWindow("ManageDevices"); }

void ForParentsManager::OpenScene() {
  SoundManager::instance->Play("soundNotif");
  // Read before the load, while the scene to return to is still the active one. The name is static
  // because no manager object is needed to call this.
  _previousSceneName = Scenes::Active().Name();
  Scenes::Load(kScene);
}

void ForParentsManager::CloseScene() {
  SoundManager::instance->Play("Library_ButtonClick");
  // Empty when the area was entered without `OpenScene`, for example as the first scene. "Home"
  // then stands in, so there is still a way out.
  if (_previousSceneName.empty()) Utils::SystemLog("_previousSceneName is null or empty!");
  Scenes::Load(_previousSceneName.empty() ? "Home" : _previousSceneName);
}

void ForParentsManager::Describe(Fields& fields) {
  fields.Add("_scrollRect", _scrollRect);
  fields.Add("_myAccount", _myAccount);
  fields.Add("_about", _about);
  fields.Add("_cat", _cat);
  fields.Operation("CloseScene", this, &ForParentsManager::CloseScene);
  fields.Operation("SignIn", this, &ForParentsManager::SignIn);
  fields.Operation("SignUp", this, &ForParentsManager::SignUp);
  fields.Operation("ConnectDevices", this, &ForParentsManager::ConnectDevices);
  fields.Operation("LeaveFeedback", this, &ForParentsManager::LeaveFeedback);
  fields.Operation("ContantSupport", this, &ForParentsManager::ContantSupport);
  fields.Operation("Logout", this, &ForParentsManager::Logout);
  fields.Operation("RateApp", this, &ForParentsManager::RateApp);
  fields.Operation("PrivacyPolicy", this, &ForParentsManager::PrivacyPolicy);
  fields.Operation("TermsOfUse", this, &ForParentsManager::TermsOfUse);
}

void ForParentsManager::OnCreate() {
  User::OnSyncAction.Subscribe(*this, [this](User::SyncType) { RefreshView(); });
  WindowManager::OnBackButtonAction.Subscribe(*this, [this] {
    CloseScene();
    return true;
  });
  _scrollRect->onValueChanged.Subscribe(*this, &ForParentsManager::OnScrollValueChange);
}

void ForParentsManager::OnFirstFrame() {
  // The base for the scroll shift, taken from the layout. `OnScrollValueChange` works from it
  // rather than from the current position, so shifts do not add up.
  _startingAboutYPosition = _about->Position().y;
  RefreshView();
  // Other screen shapes keep the cat's laid-out place and size.
  if (Utils::GetScreenType() == ScreenType::LandscapeTablet) {
    _cat->SetOffset(kCatOnLandscapeTablet);
    _cat->SetScale(kCatScaleOnLandscapeTablet);
  }
}

void ForParentsManager::OnScrollValueChange(Vec2 position) {
  // `position.y` is 1 at the top and 0 at the bottom. At 0.75, `scrolled` is 0.25 and the object
  // sits 1000 units above its start. A pull past the top, say 1.1, would give -0.1 and is held at
  // 0.
  const float scrolled = std::max(1 - position.y, 0.0f);
  _about->SetPosition({0, _startingAboutYPosition + scrolled * kAboutTravel});
}

void ForParentsManager::RefreshView() {
  if (_myAccount) _myAccount->RefreshView();
}

void ForParentsManager::WhenCloudIsFree(std::function<void()> action) {
  KivoCloud::KivoCloudManager::Instance->TryPerformUserAction(*this, std::move(action));
}

void ForParentsManager::OpenWhenCloudIsFree(const char* window) {
  // The lambda keeps only the pointer, so `window` must outlive a wait. The callers pass string
  // literals, which do.
  WhenCloudIsFree([window] { WindowManager::instance->OpenWindow(window); });
}

void ForParentsManager::Logout() {
  WhenCloudIsFree([this] {
    User::Logout();
    // Switches the panel to its other face at once, without waiting for a sync.
    RefreshView();
  });
}

void ForParentsManager::RateApp() { WhenCloudIsFree(library_link.rate_app); }

void ForParentsManager::PrivacyPolicy() { WindowManager::instance->OpenWindow("PrivacyPolicy"); }

void ForParentsManager::TermsOfUse() { WindowManager::instance->OpenWindow("TermsOfUse"); }

}  // namespace KivoCore::ForParents
