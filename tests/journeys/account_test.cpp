/*
 * Plays whole journeys of a parent's account through the app against a test server. Steps are made
 * on the screens, and the results are read both there and from the server's record of operations,
 * payloads and mails. The first test follows one account through sign-up, log-out, sign-in and two
 * messages. The second starts separate processes on one device to see which registrations they
 * make.
 */
#include "cloud/cloud_test.h"
#include "engine/data/files.h"
#include "support/driven_app.h"

namespace {

using engine::Json;
using engine::Scenes::Active;
using support::User;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AccountJourney : public support::CloudTest {
 protected:
  /// Without what the library and analytics send beside them.
  std::vector<std::string> AccountOperations() const {
    // The server's list also has calls whose number and place among the others say nothing about
    // accounts, so they are taken out before comparing.
    std::vector<std::string> names = server.Operations();
    std::erase(names, "get_library");
    std::erase(names, "analytics_event");
    return names;
  }

  /// Another process on the same device, until its account is ready.
  void RunApp(const std::string& package) const {
    // Device and server are the same for each process, so what one has stored is found by the
    // next. Only the identifier differs between apps, and it is set for both platforms so that the
    // test runs the same on either.
    support::DrivenApp app({"--device", options.device, "--server", server.Url(), "--set",
                            "androidIdentifier=" + package, "--set", "iosIdentifier=" + package});
    app.Ask("wait 5");
  }
};

TEST_F(AccountJourney, AParentSignsUpLogsOutSignsInAndWritesToUs) {
  Launch();
  ASSERT_TRUE(game->WaitUntil([&] { return bool(game->Find("ForParentsButton")); }, 30));
  // Gives windows that open by themselves after the start time to appear, so that the loop below
  // can close them.
  game->Wait(2);
  while (!TopWindow().empty()) Back();
  Tap("ForParentsButton");
  // The gate comes first: the scene changes only when it has been passed.
  EXPECT_EQ(Active().Name(), "Home");
  PassGate();
  ASSERT_EQ(Active().Name(), "ForParents");

  // Taken while the user is still anonymous. Signing up links the e-mail to this account instead
  // of making another, so signing in later has to bring back the same token.
  const std::string account = User::GetUserToken();
  Submit("Anon/SignUp", kEmail, kPassword);
  EXPECT_EQ(TopWindow(), "");
  Tap("Signed/LogOut");
  EXPECT_TRUE(User::IsAnonUser());
  // Logging out starts a new anonymous account, which is the second "signup_anon" in the list
  // below.
  EXPECT_NE(User::GetUserToken(), account);
  Submit("Anon/SignIn", kEmail, kPassword);
  EXPECT_TRUE(game->Find("Account/Signed"));
  EXPECT_EQ(User::GetUserToken(), account);

  Tap("Help/Feedback");
  // The accent and the quotation marks must come through the JSON and into the mail unchanged.
  Fill({{"Name", "Zoë"}, {"Message", "More \"hats\", please"}});
  Tap("Submit");
  EXPECT_EQ(TakeMessage(), "Success: Feedback sent!");

  Tap("Help/Contact");
  Fill({{"Name", "Zoë"}, {"Email", kEmail}, {"Message", "No sound"}});
  Tap("Topic");
  Tap("Option3");
  Tap("Submit");
  EXPECT_THAT(TakeMessage(), HasSubstr("We've received your message"));
  Tap("Bar/Close");
  EXPECT_EQ(Active().Name(), "Home");

  EXPECT_THAT(AccountOperations(),
              ElementsAre("register_device", "signup_anon", "signup_link", "signup_anon", "login",
                          "send_feedback_email", "send_contactus_email"));
  const Json login = server.Payloads("login").at(0);
  EXPECT_EQ(login.at("email"), kEmail);
  EXPECT_EQ(login.at("password"), kPassword);
  EXPECT_EQ(server.Payloads("send_feedback_email").at(0).at("user_token"), account);
  // The feedback form has no field for an e-mail, so its sender's address is empty, unlike that of
  // the contact form.
  EXPECT_THAT(server.Outbox(),
              ElementsAre(AllOf(HasSubstr("From: Zoë <>"), HasSubstr("More \"hats\", please")),
                          AllOf(HasSubstr("Topic: Something else"), HasSubstr("<mum@example.com>"),
                                HasSubstr("No sound"))));

  // Checked after both sign-up and sign-in, when anything kept from them would be there: the
  // password may be neither in the keychain nor in any file of the device.
  EXPECT_EQ(KivoCore::KeychainManager::GetString("password"), "");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(options.device)) {
    if (!entry.is_regular_file()) continue;
    EXPECT_THAT(engine::Files::Read(entry).value_or(""), Not(HasSubstr(kPassword))) << entry;
  }
  EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
}

TEST_F(AccountJourney, ASecondStartRegistersNothingAndASiblingOnlyItsInstall) {
  RunApp("com.example.kivo.first");
  RunApp("com.example.kivo.first");
  // Two starts but one registration and one account: the second start finds what the first has
  // stored.
  EXPECT_THAT(AccountOperations(), ElementsAre("register_device", "signup_anon"));

  // A duplicate counts as registered, so the second start asks no more.
  server.Answer("register_install", R"({"data":{"result":"0","error":"Duplicate install"}})");
  RunApp("com.example.kivo.second");
  RunApp("com.example.kivo.second");
  // Counts from the beginning of the test, so four starts add up to three operations. The sibling
  // app takes over the device and its account and reports only its own install.
  EXPECT_THAT(AccountOperations(),
              ElementsAre("register_device", "signup_anon", "register_install"));
}

}  // namespace
