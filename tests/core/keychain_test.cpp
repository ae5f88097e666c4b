/*
 * Checks the key store that sibling apps on one device share: which apps count as siblings, when
 * values are pulled from them, how changes are pushed to them, and what happens when storing
 * fails. Values are read through the manager and, where it matters, straight from a device's keys,
 * so that a cache and its store can't disagree unnoticed. Tests prepare preferences, siblings and
 * damaged files before creating the managers, because that start decides whether to pull.
 */
#include "core/keys/keychain_manager.h"
#include "core/native/android_kivo_games_on_device_getter.h"
#include "engine/data/prefs.h"
#include "stores_test.h"
#include "support/denied.h"

namespace KivoCore {
namespace {

using namespace KeychainManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class KeychainTest : public StoresTest {
 protected:
  static AndroidKeycainManager& Android() { return *AndroidKeycainManager::Instance; }
  static std::filesystem::path OwnVault() {
    return device::Current().system->App().data_folder / "keys";
  }
  bool BecomesReady(double seconds = 9) {
    return game->WaitUntil([] { return Android().IsReady(); }, seconds);
  }
};

TEST_F(KeychainTest, SiblingsHaveTheMakersNameProviderAndSignature) {
  const std::string older = DeviceSettings::Load().olderPackages.at(0);
  Install(kSibling);
  Install(older);
  Install("org.other.name");
  // This app and the next two each fail on one count: no provider, a wrong signature and an
  // unreadable manifest. Of these, the broken manifest alone is logged.
  Install("com.example.kivo.noprovider", device::Platform::Ios);
  engine::Files::Write(Install("com.example.kivo.forged").system->App().data_folder / "signature",
                       "0");
  engine::Files::Write(options.device / "com.example.kivo.broken/manifest.json", "{");
  EXPECT_THAT(AndroidKivoGamesOnDeviceGetter::GetKivoAppsOnDeviceNotThisInternal(),
              ElementsAre(older, kSibling));
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("com.example.kivo.broken")));
}

TEST_F(KeychainTest, AnUnreadableStoreIsPulledAgainFromTheFirstSiblingThatAnswers) {
  // This sibling's store is unreadable as well, so the pull has to go on to the next one.
  engine::Files::Write(Install("com.example.kivo.a").system->App().data_folder / "keys/store", "?");
  Install(kSibling).keys->SetValue("token", "theirs", {});
  // The flag alone would prevent a pull, as the next test shows; the damaged store has to override
  // it.
  engine::Prefs::SetInt(AndroidKeycainManager::HAVE_DATA, 1);
  engine::Files::Write(OwnVault() / "store", "damaged");
  CreateManagers();
  EXPECT_EQ(GetString("other"), "");
  ASSERT_TRUE(BecomesReady());
  EXPECT_EQ(GetString("token"), "theirs");
  EXPECT_EQ(engine::Prefs::GetInt(AndroidKeycainManager::HAVE_DATA), 1);
  EXPECT_THAT(game->TakeErrors(), Contains(HasSubstr("damaged")));
}

TEST_F(KeychainTest, ALaterStartPullsNothing) {
  Install(kSibling).keys->SetValue("token", "theirs", {});
  engine::Prefs::SetInt(AndroidKeycainManager::HAVE_DATA, 1);
  CreateManagers();
  EXPECT_TRUE(Android().IsReady());
  EXPECT_EQ(GetString("token"), "");
}

TEST_F(KeychainTest, IsChangingValueLastsAsLongAsAPush) {
  const device::Device sibling = Install(kSibling);
  CreateManagers();
  ASSERT_TRUE(BecomesReady());
  // True when a push is under way at the moment of the call and ends within the given time. It is
  // false both when none was started and when it lasts longer.
  const auto pushed = [&](double seconds) {
    return Android().IsChangingValue() &&
           game->WaitUntil([] { return !Android().IsChangingValue(); }, seconds);
  };
  SetString("token", "first");
  SetString("token", "second");
  EXPECT_TRUE(pushed(9));
  EXPECT_EQ(sibling.keys->GetValue("token"), "second");
  // Writing the value that is already stored starts no push.
  SetString("token", "second");
  EXPECT_FALSE(Android().IsChangingValue());
  EXPECT_TRUE(DeleteKey("token"));
  EXPECT_TRUE(pushed(9));
  EXPECT_EQ(sibling.keys->GetValue("token"), std::nullopt);

  Android().Object().name = "Out of the messages' reach";
  SetString("token", "unanswered");
  // Nothing answers this push, so it is still open after 9 seconds and must end within the next 2,
  // that is, between 9 and 11 seconds after it began.
  EXPECT_FALSE(pushed(9));
  EXPECT_TRUE(pushed(2));
  game->TakeErrors();

  std::filesystem::remove_all(OwnVault());
  // With a file where the folder should be, the write fails, and a value that wasn't stored must
  // not be pushed either.
  engine::Files::Write(OwnVault(), "a file in the folder's way");
  EXPECT_FALSE(SetString("token", "never written"));
  EXPECT_FALSE(Android().IsChangingValue());
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("SetString: Failed! key[token]")));
}

TEST_F(KeychainTest, ReservedKeysAreRefused) {
  CreateManagers();
  EXPECT_FALSE(SetString("aes!key", "value"));
  EXPECT_EQ(GetString("aes!key"), "");
  EXPECT_THAT(game->TakeErrors(), ElementsAre("can't save key starts with aes!"));
}

class KeychainProfileTest : public KeychainTest, public testing::WithParamInterface<std::string> {
  void SetUp() override {
    options.platform = GetParam();
    KeychainTest::SetUp();
    CreateManagers();
  }
};

TEST_P(KeychainProfileTest, WritesAndDeletesReachTheCacheAndEnvironmentsStayApart) {
  EXPECT_EQ(GetInt("age"), 0);
  EXPECT_TRUE(SetInt("age", -4));
  EXPECT_EQ(GetInt("age"), -4);

  SetEnvironment("Dev");
  EXPECT_TRUE(SetFloat("age", 1.0f / 3));
  // Another environment stores the entry under its own prefix, with the float as text of seven
  // digits.
  EXPECT_EQ(device::Current().keys->GetValue("Dev_age"), "0.3333333");
  EXPECT_EQ(GetInt("age"), 0);
  EXPECT_THAT(game->TakeErrors(), ElementsAre("value in key[age] is not an int!"));
  EXPECT_TRUE(DeleteKey("age"));
  EXPECT_EQ(GetString("age"), "");

  SetEnvironment("Prod");
  OnGameResume();
  // The value set before any environment was chosen is found again under Prod, untouched by the
  // write and the deletion in Dev.
  EXPECT_EQ(GetInt("age"), -4);
}

TEST_P(KeychainProfileTest, EntriesThatBelongTogetherAreStoredAllOrNone) {
  ASSERT_TRUE(SetString("old", "kept"));
  // An entry without a value is a deletion, so the set mixes two writes with a removal.
  const Changes pair{{"token", "t"}, {"key", "k"}, {"old", std::nullopt}};
  {
    const support::WriteProtected vault(GetParam() == "editor" ? options.device / "SharedKeychain"
                                                               : OwnVault());
    EXPECT_FALSE(ChangeTogether(pair));
  }
  EXPECT_THAT(game->TakeErrors(),
              ElementsAre(HasSubstr("ChangeTogether: Failed! keys[key, old, token]")));
  for (const auto& [key, value] : {std::pair{"token", ""}, {"key", ""}, {"old", "kept"}}) {
    EXPECT_EQ(GetString(key), value);
    // The failed change must have left neither the cache nor the store altered: no new entries,
    // and the old one still there.
    EXPECT_EQ(device::Current().keys->GetValue(key).value_or(""), value);
  }

  EXPECT_TRUE(ChangeTogether(pair));
  OnGameResume();
  for (const auto& [key, value] : {std::pair{"token", "t"}, {"key", "k"}, {"old", ""}}) {
    EXPECT_EQ(GetString(key), value);
  }
}

INSTANTIATE_TEST_SUITE_P(, KeychainProfileTest, testing::Values("android", "ios", "editor"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace KivoCore
