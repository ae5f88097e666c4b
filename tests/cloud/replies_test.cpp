/*
 * Feeds fixed texts to the token helpers, the response classes and the address check, and compares
 * the results with known values. Nothing here starts the game or the test server: a reply is built
 * straight from its text. A malformed answer shows both in the reply's fields and in the log, so
 * the fixture gathers the log lines in one string, which a test that judges case by case has to
 * empty before each case.
 */
#include "cloud/account/user.h"
#include "cloud/client/jwt_service.h"
#include "engine/data/crypto.h"
#include "support/engine_test.h"

namespace KivoCore::KivoCloud {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(JwtService, MatchesThePublishedVectors) {
  // RFC 4231, case 2.
  EXPECT_EQ(engine::Crypto::Hex(JWTService::HmacSHA256("what do ya want for nothing?", "Jefe")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");

  // RFC 7515, appendix A.1.
  const std::string key = JWTService::Base64Decode(
      "AyM1SysPpbyDfgZld3umj1qzKObwVMkoqQ-EstJQLr_T-1qS0gZH75aKtMN3Yj0iPS4hcgUuTwjAzZr1Z9CAow");
  const std::string payload =
      "eyJpc3MiOiJqb2UiLA0KICJleHAiOjEzMDA4MTkzODAsDQogImh0dHA6Ly9leGFtcGxlLmNvbS9pc19yb290Ijp0cnVl"
      "fQ";
  const std::string signed_part = "eyJ0eXAiOiJKV1QiLA0KICJhbGciOiJIUzI1NiJ9." + payload;
  // The result is unpadded base64url: the 32 bytes of the hash take 43 characters, with - and _ in
  // place of + and /.
  EXPECT_EQ(JWTService::Base64Encode(JWTService::HmacSHA256(signed_part, key)),
            "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");

  // The same payload and key under our header, which has no white space; signed by another program.
  EXPECT_EQ(JWTService::GenerateToken(JWTService::Decode(signed_part), key),
            "eyJ0eXAiOiJKV1QiLCJhbGciOiJIUzI1NiJ9." + payload +
                ".liUd5va9zeRHhgLXwSKoXqwwfdW_SQigE717KM69cMQ");
  EXPECT_THROW(JWTService::Decode("no dots"), InvalidTokenException);
}

class Replies : public testing::Test {
 protected:
  Replies() {
    engine::Log::SetListener([this](auto, std::string_view line) { log.append(line) += '\n'; });
  }
  // The listener holds a pointer to this object, so it has to be removed before the string it
  // appends to is destroyed.
  ~Replies() override { engine::Log::SetListener({}); }

  std::string log;
};

TEST_F(Replies, AreReadFromAnyAnswer) {
  // A result of 1 counts as success both as a string and as a number, but true does not. An object
  // without the data wrapper is still read, with a complaint in the log.
  const struct {
    const char* answer;
    bool ok;
    const char* logged;
  } cases[] = {
      {R"({"data":{"result":"1","status":"ok","message":"done"}})", true, ""},
      {R"({"data":{"result":1.0,"status":true,"message":""}})", true, ""},
      {R"({"result":1,"status":"ok","message":"done"})", true, "Failed to get response data!"},
      {R"({"data":{"result":"1","status":null,"message":""}})", true,
       "valueObject is not string fromKey[status] responseType[KivoCore.KivoCloud.Response]"},
      {R"({"data":{"result":true,"status":"","message":""}})", false, ""},
      {R"({"data":{}})", false, "data is empry!"},
      {R"({"data":null})", false, "data is empry!"},
      {"[1]", false, "data is empry!"},
      {"<html>Bad gateway</html>", false, "responseString[<html>Bad gateway</html>]"},
      {"", false, "responseText is null or empry!"},
  };
  for (const auto& [answer, ok, logged] : cases) {
    log.clear();
    EXPECT_EQ(Response(answer).IsResultOk(), ok) << answer;
    EXPECT_THAT(log, HasSubstr(logged)) << answer;
    // An empty substring is found in any text, so it is this check that makes an empty last column
    // mean that nothing was logged.
    EXPECT_EQ(log.empty(), !*logged) << answer;
  }
}

TEST_F(Replies, KeepCredentialsOutOfTheLog) {
  for (const std::string answer : {
           R"({"result":"1","user_token":"SECRET","jwt_passphrase" : "x\"SECRET"})",
           R"({"data":{"device_token":"SECRET)",
           R"("{\"user_token\":\"SECRET\"}")",
           "<p>Bad request: jwt=eyJ0.SECRET.abc</p>",
       }) {
    LoginResponse(answer + std::string(1'000'000, ' ')).Log();
  }
  // Proves that the answers reached the log at all; without it an empty log would pass the next
  // check.
  EXPECT_THAT(log, HasSubstr(R"("user_token":"***")"));
  EXPECT_THAT(log, Not(HasSubstr("SECRET")));
}

TEST_F(Replies, CarryTheirOperationsErrorsAndData) {
  using enum UserErrorType;
  const auto refusal = [](const std::string& error) {
    return R"({"data":{"result":"0","error":")" + error + "\"}}";
  };
  // The kind of reply decides which error texts it knows: the refusal about an existing email
  // means nothing to a login and comes out as Unknown.
  EXPECT_EQ(LoginResponse(refusal("Too many login attempts")).userErrorType, TooManyAttempts);
  EXPECT_EQ(LoginResponse(refusal("Email already exists")).userErrorType, Unknown);
  EXPECT_EQ(SignupLinkResponse(refusal("invalid email")).userErrorType, Unknown);
  EXPECT_EQ(SendResetPasswordLinkResponse(refusal("Invalid forgot password email")).userErrorType,
            UnknownPleaseContactSupport);

  // e30= is the base64 form of {}. The other values give no data, yet the reply itself stays ok
  // because its result is 1.
  for (const auto& [value, json] : std::map<std::string, std::string>{
           {R"("e30=")", "{}"}, {R"("NO_DATA")", ""}, {R"("?")", ""}, {R"("")", ""}, {"7", ""}}) {
    const GetGameDataResponse reply(R"({"data":{"result":"1","game_data":)" + value + "}}");
    EXPECT_TRUE(reply.IsResultOk()) << value;
    EXPECT_EQ(reply.gameDataJson, json) << value;
    EXPECT_EQ(reply.hasData, !json.empty()) << value;
  }
}

TEST(EmailAddresses, NeedANameAndADomainWithAPoint) {
  for (const char* good : {"a@b.c", "a.b@c.d.e", "a@b.c@d"}) {
    EXPECT_TRUE(User::IsValidEmail(good)) << good;
  }
  for (const char* bad : {"", " ", "a.b", "a@b", "a@.c", "a@b. ", " @b.c", "a@b@c.d", "a@b..c"}) {
    EXPECT_FALSE(User::IsValidEmail(bad)) << bad;
  }
}

}  // namespace
}  // namespace KivoCore::KivoCloud
