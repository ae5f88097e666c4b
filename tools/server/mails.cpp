// The operations that would send a mail. Each becomes a numbered file in the outbox folder.

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "server/accounts.h"

namespace server {
namespace {

constexpr const char* kSupportAddress = "support@kivo.invalid";
// SendManageDevices compares this with whole seconds from std::time.
constexpr int64_t kDevicesMailPause = 300;  // seconds

/// What a user wrote goes into the body only.
void Send(const Call& call, const std::string& to, std::string_view subject,
          std::string_view body) {
  // The number is padded to four digits, so 7 gives "0007.txt"; from 10000 on the name just grows
  // longer.
  const auto file = [&](int number) {
    return call.options.Folder() / "outbox" / fmt::format("{:04}.txt", number);
  };
  // Takes the lowest free number, not one past the highest: with 0001 and 0003 present, the next
  // mail becomes 0002. Looking first and writing afterwards relies on calls running one at a time.
  int number = 1;
  while (std::filesystem::exists(file(number))) ++number;
  // The blank line after the subject ends the headers, and the body follows it.
  engine::Files::Write(file(number), fmt::format("To: {}\nSubject: {}\n\n{}\n", to, subject, body),
                       engine::Files::Access::OwnerOnly);
}

/// `form` begins the names of its fields.
std::string SupportMessage(const Call& call, const std::string& form) {
  // With the form "feedback" this reads "feedback_name", "feedback_email" and "feedback_message",
  // while the game's fields have the same names for both forms. A field that the payload lacks
  // leaves its place empty, as Call::Text gives "" for it.
  return fmt::format("From: {} <{}>\nGame: {} {}\nInstalled games: {}\n\n{}",
                     call.Text(form + "_name"), call.Text(form + "_email"), call.Text("bundle_id"),
                     call.Text("version"), call.Text("installed_games"),
                     call.Text(form + "_message"));
}

Json SendFeedback(Call& call) {
  Send(call, kSupportAddress, "Feedback", SupportMessage(call, "feedback"));
  return {};
}

Json SendContactUs(Call& call) {
  Send(call, kSupportAddress, "Support request",
       "Topic: " + call.Text("contactus_topic") + "\n" + SupportMessage(call, "contactus"));
  return {};
}

Json SendResetPasswordLink(Call& call) {
  const std::string email = RequireEmail(call);
  // An address without an account is refused before anything reaches the outbox.
  if (!TokenOfEmail(call.records, email)) throw Refusal("Invalid forgot password email");
  Send(call, email, "Reset your password",
       "A live server would put a link here with which to choose a new password.");
  return {};
}

// Uses `call.account` unchecked, which holds because its row in the table asks for
// Signer::Account.
Json SendManageDevices(Call& call) {
  Account& account = *call.account;
  const int64_t now = std::time(nullptr);
  if (account.email.empty()) throw Refusal("Not signed up");
  // After a mail at second 1000, a call at 1299 is refused and one at 1300 passes. An account that
  // never had this mail has the time 0, so its first call passes.
  if (now - account.devices_mail_time < kDevicesMailPause) {
    throw Refusal("TOO_MANY_FREQUENT_UPDATES");
  }
  Send(call, account.email, "Manage your devices",
       "A live server would put a link here to the list of your devices.");
  // Set only once the mail is written, so a refused call doesn't lengthen the pause.
  account.devices_mail_time = now;
  return {};
}

Json SubscribeToNewsletter(Call& call) {
  const std::string email = RequireEmail(call);
  // An address already on the list gets the usual successful reply, but neither a second mail nor
  // a second entry.
  if (std::ranges::count(call.records.newsletter, email) > 0) return {};
  Send(call, email, "Welcome to the Kivo newsletter", "Thank you for subscribing.");
  call.records.newsletter.push_back(email);
  return {};
}

// Constructing this object is what registers the operations, at static initialization; nothing
// needs to refer to it by name.
const Operations kOperations{
    {"send_feedback_email", Signer::Account, SendFeedback},
    {"send_contactus_email", Signer::Account, SendContactUs},
    {"send_reset_password_link", Signer::Account, SendResetPasswordLink},
    {"send_manage_devices_email", Signer::Account, SendManageDevices},
    {"subscribe_to_newsletter", Signer::Account, SubscribeToNewsletter},
};

}  // namespace
}  // namespace server
