#pragma once

#include <string>

#include "engine/ui/scroll_view.h"

namespace KivoCore::ForParents {

/// The account panel, with one face for a user who is signed in and one for any other.
class ForParentsMyAccount : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void RefreshView();
  void ManageDevices();

 private:
  engine::Ref<engine::SceneObject> _acitiveIfSignedUser, _acitiveIfAnonUser;
};

/// The parents area: the account, support, rating and the legal texts.
class ForParentsManager : public engine::Component {
 public:
  static constexpr const char* kScene = "ForParents";

  /// In place of the active scene, to which `CloseScene` returns. The caller asks the gate first.
  static void OpenScene();
  void CloseScene();

  void Describe(engine::Fields& fields) override;

  // These entries wait until the account can use the cloud.
  void SignIn() { OpenWhenCloudIsFree("SignIn"); }
  void SignUp() { OpenWhenCloudIsFree("SignUp"); }
  void ConnectDevices() { OpenWhenCloudIsFree("ConnectDevices"); }
  void LeaveFeedback() { OpenWhenCloudIsFree("Feedback"); }
  void ContantSupport() { OpenWhenCloudIsFree("ContactUs"); }
  void Logout();
  void RateApp();

  void PrivacyPolicy();
  void TermsOfUse();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnScrollValueChange(engine::Vec2 position);
  void RefreshView();

  void WhenCloudIsFree(std::function<void()> action);
  void OpenWhenCloudIsFree(const char* window);

  static inline std::string _previousSceneName;

  engine::Ref<engine::ScrollView> _scrollRect;
  /// May be empty.
  engine::Ref<ForParentsMyAccount> _myAccount;
  engine::Ref<engine::SceneObject> _about, _cat;
  float _startingAboutYPosition = 0;
};

}  // namespace KivoCore::ForParents
