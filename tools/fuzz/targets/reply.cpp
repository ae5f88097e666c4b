// The server's reply, as the answer to every operation.

#include "cloud/account/user.h"
#include "cloud/client/kivo_cloud_manager.h"
#include "fuzz/playground.h"
#include "library/data/library_response.h"
#include "marketing/analytics/analytics_response.h"

namespace fuzz {
using namespace KivoCore;
using namespace KivoCore::KivoCloud;
namespace {

// Builds each reply type from the same text, in the order listed, and logs it.
template <class... Reply>
void ReadAs(const std::string& text) {
  (Reply(text).Log(), ...);
}

}  // namespace

std::vector<std::string> Seeds(const Playground& playground) {
  std::vector<std::string> seeds = playground.Replies();
  // The walk to the photo need not bring a refusal or these rarer fields, so they are added by
  // hand. `game_data` holds JSON in a string, which gives the mutator a nested text to work on.
  seeds.emplace_back(
      R"({"data": {"result": "0", "status": "error", "error": "Duplicate install"}})");
  seeds.emplace_back(
      R"({"data": {"result": "1", "device_token": "d", "user_token": "u", "jwt_passphrase": "k",
      "user_jwt_passphrase": "k", "interval_override": "90", "game_data": "{\"a\": 1}"}})");
  return seeds;
}

void Try(Playground& playground, const std::string& text, std::optional<uint64_t> play) {
  ReadAs<Response, RegisterDeviceResponse, SignupAnonResponse, RegisteInstallResponse,
         LoginResponse, SignupLinkResponse, SendResetPasswordLinkResponse, GetGameDataResponse,
         Library::LibraryResponse, Analytics::AnalyticsResponse>(text);
  if (!play) return;

  playground.Answer("*", text);
  // The length decides, so the same text takes the same way each time: 8 bytes log out first, 9 do
  // not.
  if (text.size() % 4 == 0) User::Logout();
  // The login gets the text as its answer like any other operation, so the outcome is ignored.
  KivoCloudManager::Instance->Login("mum@example.com", "tulip-42", [](const auto&) {});
  playground.Resume();
  playground.Load("Home");
}

}  // namespace fuzz
