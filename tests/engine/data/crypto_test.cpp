/*
 * Checks signing, Base64, encryption and GUIDs against fixed results, round trips and damaged
 * input.
 */
#include "engine/data/crypto.h"

#include <gmock/gmock.h>

#include "engine/data/json_fwd.h"

namespace engine::Crypto {
namespace {

TEST(Crypto, SignsAsThePublishedVectorDoes) {
  EXPECT_EQ(Hex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, Base64KeepsEveryLengthAndRefusesWhatIsNone) {
  // Chosen so that both '+' and '/' occur. The explicit length keeps the zero bytes, and five
  // bytes leave one '=' of padding.
  const std::string bytes("\xfb\xff\0\x01\0", 5);
  EXPECT_EQ(ToBase64(bytes), "+/8AAQA=");
  EXPECT_EQ(ToBase64Url(bytes), "-_8AAQA");
  for (size_t length = 0; length <= bytes.size(); ++length) {
    const std::string some = bytes.substr(0, length);
    // A line break at the end is accepted.
    EXPECT_EQ(FromBase64(ToBase64(some) + "\n"), some);
    EXPECT_EQ(FromBase64Url(ToBase64Url(some)), some);
  }
  // Wrong lengths, misplaced padding, a foreign character and data after the padding.
  for (const char* text : {"abc", "a===", "====", "ab=c", "ab!d", "ab==abcd"}) {
    EXPECT_THROW(FromBase64(text), DataError) << text;
  }
}

TEST(Crypto, OnlyTheKeyOpensAnUntouchedSecret) {
  const std::string key = RandomBytes(kKeyBytes);
  const std::string sealed = Encrypt(key, "secret");
  EXPECT_EQ(Decrypt(key, sealed), "secret");
  // Sealing the same text twice gives different bytes, so equal secrets can't be told from their
  // sealed form.
  EXPECT_NE(Encrypt(key, "secret"), sealed);
  EXPECT_FALSE(Decrypt(RandomBytes(kKeyBytes), sealed));
  // Flips one bit in each byte in turn and also cuts the text at each length, down to nothing.
  for (size_t i = 0; i < sealed.size(); ++i) {
    std::string changed = sealed;
    changed[i] ^= 1;
    EXPECT_FALSE(Decrypt(key, changed));
    EXPECT_FALSE(Decrypt(key, sealed.substr(0, i)));
  }
}

TEST(Crypto, AGuidHasItsForm) {
  EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-"
                                               "[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace engine::Crypto
