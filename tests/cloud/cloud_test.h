#pragma once

#include "cloud/account/user.h"
#include "cloud/client/kivo_cloud_manager.h"
#include "core/keys/keychain_manager.h"
#include "engine/data/json.h"
#include "engine/ui/text/text.h"
#include "shell/windows/window_manager.h"
#include "support/test_server.h"

namespace support {

using KivoCore::KivoCloud::KivoCloudManager;
using KivoCore::KivoCloud::User;

/// Plays the parents' side of the app by pointer and keys.
class CloudTest : public ServerTest {
 protected:
  static constexpr const char* kEmail = "mum@example.com";
  static constexpr const char* kPassword = "tulip-42";

  /// Refusals are logged as errors, and most of these tests provoke one. Exceptions stay faults,
  /// and no test may have logged a secret.
  void TearDown() override {
    if (!game) return;
    std::vector<std::string> secrets{kPassword, "eyJ", Cloud().Settings().PUBLIC_JWT_PASSPHRASE,
                                     Cloud().Settings().DEVICE_JWT_PASSPHRASE};
    for (const auto& value :
         {User::GetDeviceToken(), User::GetUserToken(), User::GetUserJwtPassphrase()}) {
      if (!value.empty()) secrets.push_back(value);
    }
    for (const std::string& line : game->TakeLog()) {
      EXPECT_FALSE(line.starts_with(engine::Log::kCaughtPrefix)) << line;
      for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), line.npos) << line;
    }
  }

  static KivoCloudManager& Cloud() { return *KivoCloudManager::Instance; }
  static std::vector<std::string> Identity() {
    std::vector<std::string> values;
    for (const char* key :
         {"device_token", "user_token", "user_jwt_passphrase", "user_sign_state", "email"}) {
      values.push_back(KivoCore::KeychainManager::GetString(key));
    }
    return values;
  }

  /// Until nothing is under way and the click blocker has gone.
  void Settle() {
    game->Frames(2);
    EXPECT_TRUE(game->WaitUntil(
        [&] { return Cloud().CanUserPerformOperations() && !game->Find("ClickBlocker"); }, 120));
    game->Wait(0.4);
  }
  void LaunchCloud() {
    LaunchManagers();
    Settle();
  }
  void LaunchArea() {
    LaunchCloud();
    engine::Scenes::Load("ForParents");
    Settle();
  }

  void Tap(const std::string& path) {
    const auto object = game->Find(path);
    ASSERT_TRUE(object) << path;
    game->Tap(*object);
    Settle();
  }
  void Fill(const std::vector<std::pair<std::string, std::string>>& inputs) {
    for (const auto& [path, text] : inputs) {
      Tap(path);
      game->Type(text);
    }
  }
  void Back() {
    game->Back();
    Settle();
  }
  void Submit(const std::string& entry, const std::string& email, const std::string& password) {
    Tap(entry);
    Fill({{"Email", email}, {"Password", password}});
    Tap("Submit");
  }
  void PassGate() {
    for (const char digit : std::string("1985")) Tap(std::string("Key") + digit);
  }

  std::string TextOf(const std::string& path) {
    return game->Find(path)->Get<engine::Text>()->text;
  }
  static std::string TopWindow() {
    const auto window = KivoCore::WindowManager::instance->GetActiveWindow();
    return window ? window->Object().name : "";
  }
  /// The message window's title and text, after which it is dismissed. Empty when there is none.
  std::string TakeMessage() {
    if (TopWindow() != "Message") return "";
    const std::string message = TextOf("Message/Frame/Panel/Header/Title") + ": " +
                                TextOf("Message/Frame/Panel/Content/Text");
    Back();
    return message;
  }
};

}  // namespace support
