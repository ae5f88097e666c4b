/*
 * Drives the account windows and the parents' area through taps and typed text, with the test
 * server giving normal, wrong, late or no answers. A typical test launches the area, submits a
 * form, takes the message window and then checks which window is left on top, what the server
 * received and whether the stored identity changed. The fixture's own tap waits until requests
 * have ended, so a test that needs a request still open taps through the game object instead. The
 * parameterised suites repeat one scenario for several screens and for several kinds of server
 * failure.
 */
#include "cloud/cloud_test.h"
#include "device/device.h"
#include "engine/media/video_player.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "support/denied.h"

namespace KivoCore {
namespace {

using namespace engine;
using KivoCloud::User;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class CloudWindows : public support::CloudTest {
 protected:
  /// "x" for the current step's dot, and "." for each other.
  std::string Dots() {
    std::string dots;
    for (const auto& dot :
         game->Find("ConnectDevices/Frame/Panel/Content/Dots")->GetAllBelow<Image>()) {
      // One character is added per image in the order found, so the first of three steps reads
      // "x..".
      dots += dot->sprite->path == "Parents/step_current" ? 'x' : '.';
    }
    return dots;
  }
};

TEST_F(CloudWindows, BadCredentialsAreExplainedAndTheWindowStays) {
  LaunchArea();
  // Registers the address that later cases collide with, then logs out so that the entries for
  // anonymous users can be tapped again.
  Submit("Anon/SignUp", kEmail, kPassword);
  Tap("Signed/LogOut");

  // The first password has 5 characters but 10 bytes in UTF-8, so the minimum of 6 must be counted
  // in characters. Its email is empty too, which shows that the password is checked first. The
  // upper-case address must match the registered one.
  const struct {
    std::string window, email, password, complaint;
  } cases[] = {
      {"SignUp", "", "ééééé", "Password is too short (Minimum length required:6)"},
      {"SignUp", "", "sixsix", "Invalid Email"},
      {"SignUp", "MUM@example.com", "sixsix", "Email Already Exists"},
      {"SignIn", "mum@example", kPassword, "Invalid Email"},
      {"SignIn", kEmail, "", "Invalid Password"},
      {"SignIn", kEmail, "sixsix", "Invalid Email Or Password"},
  };
  for (const auto& [window, email, password, complaint] : cases) {
    Submit("Anon/" + window, email, password);
    EXPECT_EQ(TakeMessage(), "Error: " + complaint);
    EXPECT_EQ(TopWindow(), window);
    Back();
  }
  // The two sign-ups are the one at the start and the one with the taken address, and the single
  // login is the one with the wrong password. The other cases must be refused before a request
  // goes out.
  EXPECT_EQ(server.Requests("signup_link").size(), 2);
  EXPECT_EQ(server.Requests("login").size(), 1);
}

TEST_F(CloudWindows, ALoginWithoutAKeyChangesNothing) {
  LaunchArea();
  const auto identity = Identity();
  // Subscribed after the launch, so that sync events of the start don't count as failures.
  User::OnSyncAction.Subscribe(*game, [](auto) { ADD_FAILURE() << "a sync event"; });
  // The answer reports success and brings a user token but no jwt_passphrase. It must be treated
  // as a failure as a whole, with the token not stored either.
  server.Answer("login", R"({"data":{"result":"1","user_token":"other"}})");
  Submit("Anon/SignIn", kEmail, kPassword);
  EXPECT_EQ(TakeMessage(), "Error: Unknown Error");
  EXPECT_EQ(Identity(), identity);
}

TEST_F(CloudWindows, AnAccountThatCantBeStoredIsAnErrorAndNothingOfItIsKept) {
  LaunchArea();
  Submit("Anon/SignUp", kEmail, kPassword);
  Tap("Signed/LogOut");
  const auto identity = Identity();
  User::OnSyncAction.Subscribe(*game, [](User::SyncType type) {
    EXPECT_EQ(type, User::SyncType::Init) << "a sign-in or sign-up was announced";
  });
  for (const auto& [window, email] : {std::pair{"SignIn", kEmail}, {"SignUp", "dad@example.com"}}) {
    SCOPED_TRACE(window);
    {
      // The vault is write-protected just for this block. The server accepts the account, and the
      // failure comes when the app tries to store it.
      const support::WriteProtected keys(device::Current().system->App().data_folder / "keys");
      Submit(std::string("Anon/") + window, email, kPassword);
      EXPECT_EQ(TakeMessage(), "Error: Unknown Error");
    }
    EXPECT_EQ(TopWindow(), window);
    EXPECT_THAT(game->TakeErrors(), Contains(HasSubstr("the account could not be stored")));
    // The identity must be unchanged after a resume too, so the comparison comes after one.
    KeychainManager::OnGameResume();
    EXPECT_EQ(Identity(), identity);
    Back();
  }
}

TEST_F(CloudWindows, APasswordResetHidesARefusalButNotALostRequest) {
  LaunchArea();
  Tap("Anon/SignIn");
  Fill({{"Email", "nobody@example"}});
  Tap("Forgot");
  // The address typed in the sign-in window is carried over to this one.
  EXPECT_EQ(TextOf("Email/Text"), "nobody@example");
  Tap("Submit");
  EXPECT_EQ(TakeMessage(), "Error: Invalid Email");

  game->Find("Email")->Get<InputField>()->SetValue("nobody@example.com");
  // The body is no valid reply in either case, so status 200 must not be taken for success. The
  // window stays open for another try.
  for (const int status : {500, 200}) {
    server.Answer("send_reset_password_link", "<html>", status);
    Tap("Submit");
    EXPECT_EQ(TakeMessage(), "Error: Unknown Error");
    EXPECT_EQ(TopWindow(), "ForgotPassword");
  }
  server.Behave();
  Tap("Submit");
  EXPECT_EQ(TakeMessage(), "Success: Please check your Email for instructions");
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(server.Payloads("send_reset_password_link").back().at("email"), "nobody@example.com");
  // No account has this address: the success message is shown although no mail went out, so the
  // window doesn't tell whether an account exists.
  EXPECT_TRUE(server.Outbox().empty());
}

TEST_F(CloudWindows, TheDevicesMailIsSentOnceInAWhile) {
  LaunchArea();
  Submit("Anon/SignUp", kEmail, kPassword);
  // Both rounds do the same thing. The second is refused because it follows the first so soon, and
  // the outbox must end up with a single mail.
  for (const char* message : {"Success: Instructions have been sent!", "Error: It looks like"}) {
    Tap("Signed/ManageDevices");
    Tap("Submit");
    EXPECT_THAT(TakeMessage(), StartsWith(message));
    EXPECT_EQ(TopWindow(), "");
  }
  EXPECT_THAT(server.Outbox(), ElementsAre(StartsWith("To: mum@example.com\n")));
}

TEST_F(CloudWindows, TheContactFormComplainsOfOneThingAtATime) {
  LaunchArea();
  Tap("Help/Contact");
  EXPECT_EQ(TextOf("Topic/Caption"), "SELECT TOPIC");
  // The steps build on each other: each one fills a field that stays filled, which moves the
  // complaint on to the next gap. A message of one space still counts as empty.
  const struct {
    const char *input, *text, *complaint;
  } steps[] = {{"Message", " ", "(Your message is empty)"},
               {"Message", "Help", "Please enter a valid email address."},
               {"Email", kEmail, "Please enter your name."},
               {"Name", "Ann", "Please choose a topic."}};
  for (const auto& [input, text, complaint] : steps) {
    Fill({{input, text}});
    Tap("Submit");
    EXPECT_THAT(TakeMessage(), HasSubstr(complaint));
  }
  const Ref<Text> caption = game->Find("Topic/Caption")->Get<Text>();
  // The caption is a half-transparent hint (alpha 80 in hex, 128 of 255) until a topic is chosen,
  // and opaque afterwards.
  EXPECT_EQ(caption->color.Hex(), "32323280");
  Tap("Topic");
  Tap("Option0");
  EXPECT_EQ(caption->color.Hex(), "4A2C63FF");
  EXPECT_TRUE(server.Requests("send_contactus_email").empty());
}

TEST_F(CloudWindows, TheWizardAsksTheGateOnlyOutsideTheAreaAndEndsWithTheVideo) {
  LaunchCloud();
  Spawn(R"({"components": {"UiRoot": {"layer": "UI"}},
            "children": [{"template": "KivoCore/Prefabs/ConnectDevicesButton"}]})");
  game->Wait(1);
  Tap("ConnectDevicesButton");
  Tap("Start/Ok");
  // Leaving the gate without passing it leads back to the first step, not out of the wizard.
  Back();
  EXPECT_EQ(Dots(), "x..");
  Tap("Start/Ok");
  PassGate();
  EXPECT_EQ(Dots(), ".x.");
  Tap("Consent/Privacy");
  EXPECT_THAT(game->TakeOpened(), ElementsAre(Cloud().Settings().privacyPolicyUrl));
  Back();

  // Inside the parents' area the same button leads from the first step straight to the sign-up
  // fields, with no gate between them.
  Scenes::Load("ForParents");
  Settle();
  Tap("Account/ConnectDevices");
  Tap("Start/Ok");
  Fill({{"Email", kEmail}, {"Password", kPassword}});
  Tap("SignUp/Ok");
  EXPECT_EQ(Dots(), "..x");
  Tap("PostSignUp/Ok");

  Tap("Account/ConnectDevices");
  Tap("Start/Ok");
  // With an account signed in the sign-up step drops out, so two dots remain and the last step
  // follows the first.
  EXPECT_EQ(Dots(), ".x");
  const Ref<VideoPlayer> video = game->All<VideoPlayer>().at(0);
  EXPECT_TRUE(game->WaitUntil([&] { return video->FrameNumber() > 5; }));
  EXPECT_EQ(game->Find("Phone/Video")->Get<RawImage>()->texture, video->Picture());
}

TEST_F(CloudWindows, TheBackKeyDuringARequestLeavesNoBlocker) {
  LaunchArea();
  Tap("Help/Feedback");
  Fill({{"Name", "Ann"}, {"Message", "Lovely"}});
  server.Hang("send_feedback_email");
  // The fixture's Tap would wait for the request to end, which it can't while the server hangs.
  game->Tap(*game->Find("Submit"));
  game->Back();
  game->Frames(2);
  EXPECT_EQ(TopWindow(), "");
  // Once the server answers again, the outcome is still announced, although the form it came from
  // has been closed.
  server.Behave();
  Settle();
  EXPECT_EQ(TakeMessage(), "Success: Feedback sent!");
}

struct Shape {
  Size screen;
  const char *platform, *content;
  float window_scale;
};
// Lets the test framework name a failing shape by its content instead of printing its raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.content; }

class ParentsArea : public support::CloudTest, public testing::WithParamInterface<Shape> {};

TEST_P(ParentsArea, FitsTheScreenAndScrolls) {
  options.engine.screen = GetParam().screen;
  options.platform = GetParam().platform;
  LaunchArea();
  ASSERT_TRUE(game->Find(GetParam().content));

  const Ref<SceneObject> about = game->Find("About");
  const float start = about->Position().y;
  // Position 1 is the top, where the page starts, and 0 is the bottom. The page travels 4000 units
  // in all, so at 0.5 the block has risen by (1 - 0.5) * 4000 = 2000.
  for (const auto& [position, lift] : {std::pair{0.5f, 2000}, {1.0f, 0}, {0.0f, 4000}}) {
    game->Find("Scroll")->Get<ScrollView>()->SetVerticalPosition(position);
    game->Frames();
    EXPECT_NEAR(about->Position().y - start, lift, 1);
  }
  Tap("Legal/Terms");
  EXPECT_THAT(TextOf("Page/Text"), HasSubstr("Sample text."));
  Back();
  WindowManager::instance->OpenWindow("SignUp");
  EXPECT_EQ(game->Find("SignUp/Frame/Panel")->Scale().x, GetParam().window_scale);
}

// The wider the screen is for its height, the smaller the windows: ratios of about 0.43, 0.75 and
// 1.33 give scales of 1, 0.8 and 0.6.
INSTANTIATE_TEST_SUITE_P(
    , ParentsArea,
    testing::Values(Shape{{420, 980}, "android", "ForParents_Portrait_Android", 1},
                    Shape{{600, 800}, "ios", "ForParents_Portrait_IPad", 0.8f},
                    Shape{{800, 600}, "editor", "ForParents_Landscape", 0.6f}));

TEST_F(CloudWindows, TheAboutBlockStaysInSightWhereThePageNeedsNoScrolling) {
  options.engine.screen = {820, 800};
  LaunchArea();
  const Vec2 about = game->Centre(*game->Find("About"));
  // The centre has to lie on the screen, within the half from 0 to 400 of its 800 units of height.
  EXPECT_THAT(about.y, testing::AllOf(testing::Gt(0), testing::Lt(400)));
}

TEST_F(CloudWindows, TheAreasRowsAreMirroredInHebrew) {
  options.locale = "he-IL";
  LaunchArea();
  const Ref<SceneObject> arrow = game->Find("Feedback/Arrow");
  EXPECT_LT(game->Centre(*arrow).x, game->Centre(*game->Find("Feedback/Disc")).x);
  // A negative horizontal scale flips the arrow's picture, so it points the other way as well as
  // changing sides.
  EXPECT_LT(arrow->Scale().x, 0);
  EXPECT_EQ(game->Find("Feedback/Label")->Get<Text>()->alignment, Alignment::MiddleRight);
}

enum class Outage { Down, Hanging, Status500, Rubbish };
void PrintTo(Outage outage, std::ostream* out) { *out << EnumName(outage); }

class ServerOutage : public support::CloudTest, public testing::WithParamInterface<Outage> {};

TEST_P(ServerOutage, LeavesTheGamePlayableAndTheIdentityAlone) {
  // Shortens the time after which a silent request is given up. It is set before the launch, with
  // the other options.
  if (GetParam() == Outage::Hanging) options.engine.stall_seconds = 2;
  LaunchArea();
  const auto identity = Identity();
  Tap("Anon/SignIn");
  Fill({{"Email", kEmail}, {"Password", kPassword}});
  // The outage begins once the form is filled in, so the launch itself runs against a working
  // server.
  if (GetParam() == Outage::Down) server.Stop();
  if (GetParam() == Outage::Hanging) server.Hang("login");
  // Starts with a byte that is not valid UTF-8 and breaks off in the middle of the JSON.
  if (GetParam() == Outage::Rubbish) server.Answer("*", "\xff{\"data\":[{\"user_token\":");
  // The body alone would pass for a complete login, so the test fails if the status is not looked
  // at.
  if (GetParam() == Outage::Status500) {
    server.Answer("*", R"({"data":{"result":"1","user_token":"a","jwt_passphrase":"b"}})", 500);
  }

  Tap("Submit");
  EXPECT_EQ(TakeMessage(), "Error: Unknown Error");
  EXPECT_EQ(game->Find("Email")->Get<InputField>()->Value(), kEmail);
  EXPECT_EQ(Identity(), identity);
  // The first step back closes the sign-in window, the second leaves the area.
  Back();
  Back();
  EXPECT_EQ(Scenes::Active().Name(), "Home");
}

INSTANTIATE_TEST_SUITE_P(, ServerOutage,
                         testing::Values(Outage::Down, Outage::Hanging, Outage::Status500,
                                         Outage::Rubbish));

}  // namespace
}  // namespace KivoCore
