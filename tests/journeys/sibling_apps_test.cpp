// Whole game processes on one device folder.

#include <atomic>

#include "core/files/android_file_manager.h"
#include "core/keys/android_keycain_manager.h"
#include "support/driven_app.h"
#include "support/engine_test.h"
#include "support/fixtures.h"
#include "support/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using KivoCore::AndroidFileManager;
using support::DrivenApp;

// The package name is also the name of the app's folder under options.device, which the tests
// delete or tamper with.
constexpr const char* kFirst = "com.example.kivo.first";
constexpr const char* kSecond = "com.example.kivo.second";

// Runs game processes that share options.device and one local server, and talks to them by text
// commands.
class SiblingAppsTest : public support::GameTest {
 protected:
  void SetUp() override {
    // Counts the requests that reach the server, so a picture that came from a stored copy leaves
    // downloads unchanged.
    server.Get("/cat", [this](const auto&, auto& reply) {
      ++downloads;
      reply.set_content(support::Png(6, 4), server.kAnyType);
    });
    server.Start();
  }

  // Starts a process and returns once it can be questioned. The caller owns it, and dropping the
  // pointer ends the process.
  std::unique_ptr<DrivenApp> Start(const std::string& package,
                                   const std::string& platform = "android") {
    auto app = std::make_unique<DrivenApp>(
        std::vector<std::string>{"--device", options.device, "--platform", platform, "--server",
                                 server.Url(), "--set", "androidIdentifier=" + package});
    const auto has_pulled_keys = [&] {
      return app->Ask("state")["prefs"].contains(KivoCore::AndroidKeycainManager::HAVE_DATA);
    };
    // Waits at least once on each platform. Only Android goes on until HAVE_DATA is among the
    // prefs, because keys asked for earlier could still be missing.
    do {
      app->Ask("wait 0.2");
    } while (platform == "android" && !has_pulled_keys() && ++_waits < kMostWaits);
    return app;
  }

  static std::string Value(DrivenApp& app, const std::string& command) {
    return app.Ask(command).at("value");
  }
  /// A change by another app is seen after a resume, and is pushed beside that app's frames.
  static bool SeesAfterResume(DrivenApp& app, const std::string& command,
                              const std::string& value) {
    // Each try takes the app through a loss and return of focus, then sleeps in real time so that
    // the other process can finish its push.
    for (int tries = 0; tries < 100; ++tries) {
      for (const char* step : {"focus off", "focus on", "wait 0.2"}) app.Ask(step);
      if (Value(app, command) == value) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // The package whose folder holds the shared files, as this app has it noted.
  static std::string Holder(DrivenApp& app) {
    return app.Ask("state")["prefs"].at(AndroidFileManager::SAVE_PACAKAGE);
  }
  // The size has to match the 6 by 4 picture that SetUp serves.
  bool GetsPicture(DrivenApp& app) const {
    return app.Ask("picture " + server.Url("/cat"))["size"] == engine::Json{6, 4};
  }

  std::atomic<int> downloads = 0;
  support::LoopbackServer server;

 private:
  // The budget is for a whole test, since _waits is not reset between starts. Once it is spent,
  // Start returns after a single wait.
  static constexpr int kMostWaits = 200;
  int _waits = 0;
};

TEST_F(SiblingAppsTest, ShareFilesAndKeysUntilTheHolderIsRemoved) {
  auto first = Start(kFirst);
  EXPECT_TRUE(GetsPicture(*first));
  first->Ask("key pet cat");

  const auto second = Start(kSecond);
  EXPECT_EQ(Holder(*second), kFirst);
  EXPECT_TRUE(GetsPicture(*second));
  // Still one download: the second app found the picture that the first had stored.
  EXPECT_EQ(downloads, 1);
  EXPECT_EQ(Value(*second, "key pet"), "cat");

  // A shared file is seen by the other app at once, whereas a changed key needs a resume there.
  second->Ask("file note hello");
  EXPECT_EQ(Value(*first, "file note"), "hello");
  second->Ask("key pet dog");
  EXPECT_TRUE(SeesAfterResume(*first, "key pet", "dog"));
  first->Ask("key pet fish");
  EXPECT_TRUE(SeesAfterResume(*second, "key pet", "fish"));

  // The process has to end before its folder goes, or it could write there again.
  first.reset();
  fs::remove_all(options.device / kFirst);
  EXPECT_TRUE(
      SeesAfterResume(*second, std::string("pref ") + AndroidFileManager::SAVE_PACAKAGE, kSecond));
  EXPECT_TRUE(GetsPicture(*second));
  // The shared picture went with the holder's folder and is fetched a second time, while the key
  // survives in the remaining app.
  EXPECT_EQ(downloads, 2);
  EXPECT_EQ(Value(*second, "key pet"), "fish");
}

TEST_F(SiblingAppsTest, RemovingTheHolderRaisesTheEventOnce) {
  // The returned pointer is dropped at once, so the process ends but its folder stays and makes it
  // the holder.
  Start(kFirst);
  Launch();
  int changes = 0;
  AndroidFileManager::OnChangedSavingFilesAppsPackageAction.Subscribe(*game, [&] { ++changes; });
  const auto resume = [&] {
    game->Wait(1);
    game->Focus(true);
    game->Wait(0.2);
  };
  resume();
  EXPECT_EQ(changes, 0);
  fs::remove_all(options.device / kFirst);
  // Two resumes after the removal, one event: it marks the change of holder and not each resume
  // that follows.
  resume();
  resume();
  EXPECT_EQ(changes, 1);
  game->TakeErrors();  // There is no network for the rest of the game.
}

TEST_F(SiblingAppsTest, AnAppWithAWrongSignatureGetsAndGivesNothing) {
  const auto first = Start(kFirst);
  first->Ask("key pet cat");
  first->Ask("file note hello");
  // Written before the second app starts, so that its very first look at its sibling already meets
  // the wrong signature.
  engine::Files::Write(options.device / kSecond / "signature", "forged");

  auto forged = Start(kSecond);
  EXPECT_EQ(Holder(*forged), kSecond);
  EXPECT_EQ(Value(*forged, "key pet"), "");
  EXPECT_EQ(Value(*forged, "file note"), "");
  forged->Ask("key pet wolf");
  forged.reset();
  EXPECT_TRUE(SeesAfterResume(*first, "key pet", "cat"));
}

TEST_F(SiblingAppsTest, EveryProfileFindsItsThingsAgainAfterARestart) {
  for (const std::string platform : {"android", "ios", "editor"}) {
    SCOPED_TRACE(platform);
    // A folder of its own for each platform keeps one profile's files from satisfying the next
    // one's checks.
    options.device = folder.Path() / platform;
    downloads = 0;
    auto app = Start(kFirst, platform);
    app->Ask("key pet cat");
    app->Ask("file note hello");
    EXPECT_TRUE(GetsPicture(*app));
    // Ends the first process before the second starts. Assigning alone would start the new one
    // while the old still ran.
    app.reset();

    app = Start(kFirst, platform);
    EXPECT_EQ(Value(*app, "key pet"), "cat");
    EXPECT_EQ(Value(*app, "file note"), "hello");
    EXPECT_TRUE(GetsPicture(*app));
    EXPECT_EQ(downloads, 1);
  }
}

TEST_F(SiblingAppsTest, AKillInTheMiddleOfWritesLeavesEveryStoreReadable) {
  Start(kFirst);
  // The values differ in letter and length, so a torn or mixed write equals neither of them.
  const std::string values[] = {std::string(3000, 'a'), std::string(2000, 'b')};
  const std::string stores[] = {"key thing", "file thing", "pref thing"};
  for (int round = 0; round < 6; ++round) {
    auto writer = Start(kSecond);
    if (round < 3) {  // at some moment of a run of writes
      // Stores go round by three and values by two, so six steps give each store both values: key
      // a, file b, pref a, key b, file a, pref b.
      for (int i = 0; i < 30; ++i) writer->Send(stores[i % 3] + " " + values[i % 2]);
      // Reading 3, 4 or 5 answers moves the moment of the kill. Three answers already cover one
      // write to each store, so no store is empty afterwards.
      for (int i = 0; i < 3 + round; ++i) writer->NextAnswer();
      writer->Kill();
    } else {  // with half of one store's file written
      // Byte 1500 falls inside the 3000 letters that follow. Rounds 3, 4 and 5 hit the key, file
      // and pref store in turn, and the half-written c value must not be read back.
      writer->KillAtByte(1500);
      EXPECT_THROW(writer->Ask(stores[round % 3] + " " + std::string(3000, 'c')),
                   engine::DataError);
    }
    writer.reset();

    const auto reader = Start(kSecond);
    for (const std::string& store : stores) {
      EXPECT_THAT(Value(*reader, store), testing::AnyOfArray(values)) << store;
    }
    Start(kFirst)->Ask("key thing");
  }
  // Right values are not enough: no file in the whole device folder may carry the .damaged
  // extension either.
  for (const auto& entry : fs::recursive_directory_iterator(options.device)) {
    EXPECT_NE(entry.path().extension(), ".damaged");
  }
}

}  // namespace
