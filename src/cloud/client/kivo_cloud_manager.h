#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cloud/account/account_responses.h"
#include "cloud/client/cloud_settings.h"
#include "engine/scene/component.h"

namespace KivoCore::KivoCloud {

class KivoCloudGameDataManager;

/// The client of the maker's cloud: signed requests, the account's operations, and the gate through
/// which a user's actions pass.
class KivoCloudManager : public engine::Component {
 public:
  template <class Reply>
  using Callback = std::function<void(const Reply&)>;

  static constexpr int CMS_VERSION = 2, CREATIVE_VERSION = 1, KIVOCORE_VERSION = 10;
  static inline engine::Ref<KivoCloudManager> Instance;

  EnvType Env() const { return _settings.cloudEnvironment; }
  const CloudSettings& Settings() const { return _settings; }
  std::string GetHost() const;
  /// Empty unless the settings ask for cloud game data.
  engine::Ref<KivoCloudGameDataManager> GameDataManager() const;
  void OnGameResume();

  /// Adds the common fields to `data`, an object, and posts it signed: with `jwtPassphrase`, or
  /// else the account's own key. `onResponse` gets the answer's text exactly once: later, or at
  /// once when a token or the key is missing. The text is empty after any failure. It is called
  /// even when the caller is gone by then, so capture a `Ref`.
  void SendOperation(const std::string& op, engine::Json data, Callback<std::string> onResponse,
                     const std::optional<std::string>& jwtPassphrase = std::nullopt,
                     bool useExistingDeviceToken = true, bool useExistingUserToken = true,
                     bool shouldLog = true);

  /// Runs the action once the cloud can take a user's request, behind the click blocker while that
  /// takes time. After 3 s it says that the server is busy instead. The back key works during the
  /// wait: when `asker` is gone by then the action is dropped, so it may capture the asker.
  void TryPerformUserAction(const engine::Referable& asker, std::function<void()> action);
  bool CanUserPerformOperations() const;
  /// Analytics events don't count.
  bool IsSomeOperationInProgress() const { return _countOfOperationsInProgress > 0; }
  static void ShowServerIsBusyMessage();

  // The account's operations. A successful reply has changed `User` before the callback hears it.
  void CreateNewDeviceAndUseIt(Callback<RegisterDeviceResponse> onResponse);
  void CreateNewUserAndUseIt(Callback<SignupAnonResponse> onResponse);
  void RegisterInstall(Callback<RegisteInstallResponse> onResponse);
  void Login(const std::string& email, const std::string& password,
             Callback<LoginResponse> onResponse);
  void SignupLink(const std::string& email, const std::string& password,
                  Callback<SignupLinkResponse> onResponse);
  void SendResetPasswordLink(const std::string& email,
                             Callback<SendResetPasswordLinkResponse> onResponse);
  void SendManageDevicesEmail(Callback<Response> onResponse);
  void SubscribeToNewsletter(const std::string& email, Callback<Response> onResponse);
  void SendFeedbackEmail(const std::string& name, const std::string& email,
                         const std::string& message, Callback<Response> onResponse);
  void SendContactUsEmail(const std::string& name, const std::string& email,
                          const std::string& topic, const std::string& message,
                          Callback<Response> onResponse);
  void SetGameData(const std::string& gameDataJson, Callback<Response> onResponse);
  void GetGameData(Callback<GetGameDataResponse> onResponse);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { OnGameResume(); }

  engine::Routine SendRequest(std::string url, std::string jwtData,
                              Callback<std::string> onResponse, bool counted);
  /// Calls `action` when the condition holds, with the click blocker up until then.
  void WaitBehindBlocker(std::function<bool()> condition, std::function<void()> action);

  CloudSettings _settings;
  int _countOfOperationsInProgress = 0;
};

}  // namespace KivoCore::KivoCloud
