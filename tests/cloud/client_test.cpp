/*
 * Runs the cloud client against a test server that can be told to hang, fail or give a fixed
 * answer, and checks both what is sent and how the client recovers. `Send` waits for its answer,
 * while requests made directly on `Cloud()` need `Settle` or a wait before their outcome can be
 * checked. Settings go in before `LaunchCloud`, and the server keeps the requests by operation
 * name.
 */
#include "cloud/account/kivo_cloud_game_data_manager.h"
#include "cloud/client/library_source.h"
#include "cloud/cloud_test.h"
#include "engine/data/prefs.h"

namespace KivoCore::KivoCloud {
namespace {

using engine::Json;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;

class CloudClient : public support::CloudTest {
 protected:
  std::string Send(const std::string& op, const Json& data) {
    std::optional<std::string> answer;
    Cloud().SendOperation(op, data, [&](const std::string& text) { answer = text; });
    EXPECT_TRUE(game->WaitUntil([&] { return answer.has_value(); }));
    // "none" stands for a callback that never came, as distinct from the empty answer that a
    // refused request gets.
    return answer.value_or("none");
  }
  void Resume() {
    game->Focus(false);
    game->Focus(true);
    Settle();
  }
};

TEST_F(CloudClient, TheEnvelopeFollowsTheCallersFields) {
  struct Library : LibrarySource {
    // Beyond the range of 32 bits, so a narrower type on the way would show in the payload.
    std::optional<int64_t> PublishTimestamp() const override { return 5'000'000'000; }
    std::vector<int> GetInstalledGames() const override { return {12, 40}; }
  } library;
  options.engine.settings = {{"androidStore", "AmazonAppStore"},
                             {"gameId", "7"},
                             {"version", "2.1"},
                             {"bundleVersionCode", "30"},
                             {"iosIdentifier", "com.example.ios"}};
  options.locale = "fr-CA";
  LaunchCloud();
  const Json device = server.Payloads("register_device").at(0);
  EXPECT_EQ(device.at("systemLanguage"), "fr-CA");
  EXPECT_THAT(device.at("identifierForVendor").get<std::string>(),
              testing::MatchesRegex(R"(\w{10}-\w{10}-[0-9a-f-]{36})"));
  // No user exists yet at this point, so there is no token to send.
  EXPECT_FALSE(server.Payloads("signup_anon").at(0).contains("user_token"));

  LibrarySource::Current = &library;
  EXPECT_TRUE(Response(Send("get_game_data", {{"version", 0}, {"name", "é"}})).IsResultOk());
  // Compared as text, since the order matters. The caller's `version` of 0 keeps its place at the
  // front but gets the envelope's value, "2.1", and "é" travels as an ASCII escape.
  EXPECT_EQ(server.Requests("get_game_data").at(0).Payload(),
            R"({"version":"2.1","name":"\u00e9","device_token":")" + User::GetDeviceToken() +
                R"(","user_token":")" + User::GetUserToken() +
                R"(","game_id":7,"bundle_id":"com.example.ios","build_number":30,"cms_version":2,)"
                R"("creative_version":1,"kivocore_version":10,"platform":"amazon",)"
                R"("gameVersion":"2.1","library_publish_timestamp":5000000000})");

  Cloud().SendFeedbackEmail("Ann", "", "Hi", [](const Response&) {});
  Settle();
  EXPECT_EQ(server.Payloads("send_feedback_email").at(0).at("installed_games").dump(), "[12,40]");
}

TEST_F(CloudClient, ATokenOf10001CharactersGoesAsMultipart) {
  LaunchCloud();
  // Measures everything but the padding. Each "x" then adds one byte, so a padding of 7439 less
  // `unpadded` makes a payload of exactly 7439 bytes.
  Send("get_game_data", {{"padding", ""}});
  const size_t unpadded = server.Requests("get_game_data").at(0).Payload().size();
  // Header, signature and points take 81 characters; 7439 bytes encode to 9919, and 7440 to 9920.
  for (const auto& [payload_bytes, length] : {std::pair{7439, 10000}, {7440, 10001}}) {
    const std::string padding(payload_bytes - unpadded, 'x');
    EXPECT_TRUE(Response(Send("get_game_data", {{"padding", padding}})).IsResultOk());
    const server::Request request = server.Requests("get_game_data").back();
    EXPECT_EQ(request.token.size(), length);
    // 9919 + 81 = 10000 characters still go the usual way, and 9920 + 81 = 10001 do not.
    EXPECT_EQ(request.multipart, length == 10001);
  }
}

TEST_F(CloudClient, ARequestThatLacksSomethingIsRefusedAtOnce) {
  LaunchCloud();
  const auto refusal = [&](const Json& data) {
    // Drops earlier errors, so that the first one taken below belongs to this request.
    game->TakeErrors();
    std::string answer = "none";
    Cloud().SendOperation("get_game_data", data, [&](const std::string& text) { answer = text; });
    // Checked without waiting: the callback has to run inside `SendOperation`.
    EXPECT_EQ(answer, "");
    return game->TakeErrors().at(0);
  };
  // The deletions add up and run against the order of the client's checks. By the last call both
  // tokens and the passphrase are gone, yet the null data is what must be reported.
  KeychainManager::DeleteKey("user_jwt_passphrase");
  EXPECT_EQ(refusal(Json::object()), "No userJwtPassphrase token found!");
  KeychainManager::DeleteKey("user_token");
  EXPECT_EQ(refusal(Json::object()), "No user token found!");
  KeychainManager::DeleteKey("device_token");
  EXPECT_EQ(refusal(Json::object()), "No device token found!");
  EXPECT_EQ(refusal(nullptr), "data is null!");
  // A refused request must not stay counted as running, or user actions would wait for it.
  EXPECT_FALSE(Cloud().IsSomeOperationInProgress());
}

TEST_F(CloudClient, TheGateWaitsForCountedRequestsForThreeSeconds) {
  LaunchCloud();
  int runs = 0;
  const auto act = [&] { Cloud().TryPerformUserAction(*game, [&] { ++runs; }); };
  server.Hang("*");
  // Analytics are not counted, so the action runs at once although this request hangs.
  Cloud().SendOperation("analytics_event", Json::object(), [](const auto&) {});
  act();
  EXPECT_EQ(runs, 1);

  Cloud().SendOperation("get_game_data", Json::object(),
                        [](const auto&) { throw std::runtime_error("broken handler"); });
  // Waits for the counted request behind the click blocker. At 2.9 seconds it still waits; by 3.2
  // it has been given up for the message, and it never runs.
  act();
  game->Wait(2.9);
  EXPECT_TRUE(game->Find("ClickBlocker"));
  game->Wait(0.3);
  EXPECT_FALSE(game->Find("ClickBlocker"));
  EXPECT_EQ(TextOf("Content/Text"), "Server is busy. Please try again in a few seconds.");

  act();
  {
    // Destroyed before the server answers, so its action must be dropped; otherwise `runs` would
    // grow by 100.
    const engine::Referable leaves_meanwhile;
    Cloud().TryPerformUserAction(leaves_meanwhile, [&] { runs += 100; });
  }
  server.Behave();
  Settle();
  // One run from the first `act` and one from the third. The handler that throws must not keep the
  // gate shut, and its error goes to the log.
  EXPECT_EQ(runs, 2);
  EXPECT_THAT(game->TakeLog(), Contains(testing::HasSubstr("broken handler")));
}

TEST_F(CloudClient, AStartWithTheWrongKeyGivesUpAfterFiveRequests) {
  options.engine.settings["DEVICE_JWT_PASSPHRASE"] = "999999z";
  LaunchCloud();
  // The limit covers both operations together: one registration that succeeds and four signups
  // that do not, 1 + 4 = 5.
  EXPECT_THAT(server.Operations(), ElementsAre("register_device", "signup_anon", "signup_anon",
                                               "signup_anon", "signup_anon"));
  EXPECT_THAT(game->TakeErrors(), Contains("_initSafeCounter reached max value!"));
  EXPECT_FALSE(User::CanUseCloud());
}

TEST_F(CloudClient, AFailedStartIsMadeUpForAtAResumeOrAUserAction) {
  // Reports success but carries no token, so the client must not take it for a registration.
  server.Answer("*", R"({"data":{"result":"1","status":"ok","message":"but no token"}})");
  LaunchCloud();
  EXPECT_THAT(Identity(), Each(""));
  Resume();
  // The start never gets past registering, so the launch and the resume spend five requests each.
  EXPECT_EQ(server.Requests("register_device").size(), 10);

  server.Behave();
  bool ran = false;
  // Reads the user's state inside the action, to show that the start was completed before the
  // action ran.
  Cloud().TryPerformUserAction(*game, [&] { ran = User::CanUseCloud() && User::IsAnonUser(); });
  Settle();
  EXPECT_TRUE(ran);
}

TEST_F(CloudClient, GameDataIsFetchedOnceAndAFailedSendIsRepeated) {
  using engine::Prefs::Has;
  std::vector<std::string> applied;
  // The first callback supplies the local data for sending, the second receives what the cloud
  // holds.
  KivoCloudGameDataManager::Init([] { return R"({"level":3})"; },
                                 [&](const std::string& json) { applied.push_back(json); });
  options.engine.settings["useCloudGameData"] = "true";
  LaunchCloud();
  Resume();
  Resume();
  // Neither resume may fetch again after the launch did.
  EXPECT_EQ(server.Requests("get_game_data").size(), 1);

  server.Answer("set_game_data", "", 500);
  std::optional<bool> sent;
  Cloud().GameDataManager()->SendGameData([&](bool succeeded) { sent = succeeded; });
  Settle();
  EXPECT_EQ(sent, false);
  server.Behave();
  Resume();
  // The flag marks a send that is still owed. It is gone once the resume has repeated the failed
  // one.
  EXPECT_FALSE(Has("kivocore_kivocloud_should_send_game_data"));

  Cloud().SignupLink(kEmail, kPassword, [](const auto&) {});
  Settle();
  User::Logout();
  Settle();
  // Up to here nothing was handed over, neither by the fetch at launch nor by linking the account
  // or logging out. Only the login below applies the data, and it brings back the JSON that the
  // repeated send stored.
  EXPECT_TRUE(applied.empty());
  Cloud().Login(kEmail, kPassword, [](const auto&) {});
  Settle();
  EXPECT_THAT(applied, ElementsAre(R"({"level":3})"));
  EXPECT_FALSE(Has("kivocore_kivocloud_should_get_game_data"));
}

}  // namespace
}  // namespace KivoCore::KivoCloud
